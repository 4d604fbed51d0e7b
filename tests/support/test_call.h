// A Call on a fake machine, set up as a remote call already under way (no
// configuration or drop file needed), for tests that drive one operation or a
// whole screen. The caller's keys go in through the fake serial line; the
// bytes the caller received come out of it.
#pragma once

#include <functional>
#include <string>

#include "shell/call.h"
#include "support/fakes.h"

namespace spelstak {

struct TestCallOptions {
  bool remote = true;  // false: a local call (localMode 1, no port)
  bool ansi = false;
  std::string userName = "Jane Doe";
  std::string bbsName = "Test BBS";
  double minutesLeft = 60;  // endTime = now + minutesLeft * 60
};

class TestCall {
 public:
  explicit TestCall(const TestCallOptions& options = {});

  // Runs `body` as RunDoor does; true when the call ended through CloseDoor
  // (DoorClosed), with the exit status in closedStatus. A forced end is
  // finished by FinishCall first. A DoorError escaping `body` fails the test.
  bool Run(const std::function<void(Call&)>& body);

  // The caller types these bytes (queued on the serial line).
  void CallerTypes(const std::string& bytes) { machine.serial.CallerTypes(bytes); }
  // Bytes sent to the caller since the last Sent().
  std::string Sent() { return machine.serial.TakeSent(); }

  FakeMachine machine;
  Call call;
  int closedStatus = -1;
};

}  // namespace spelstak
