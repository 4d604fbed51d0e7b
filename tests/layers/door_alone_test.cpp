// The door layer linked on its own (platform, text and door; no ledger, game
// or shell): the answer routines run with no hooks installed, call the hooks
// a layer above installs at their points, and hand a serial device error to
// the installed handler or, without one, throw it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "door/answers.h"
#include "door/door_call.h"
#include "door/output.h"
#include "support/fakes.h"
#include "support/raised.h"

namespace spelstak {
namespace {

struct RemoteDoorCall {
  RemoteDoorCall() : call(machine.platform) {
    call.callState.endTime = machine.clock.now + 3600;
    call.callState.callTable.MinutesLeft() = "60";
    machine.serial.open = true;
    call.portOpen = true;
  }
  FakeMachine machine;
  DoorCall call;
};

TEST(DoorAlone, AnswersAndPagesWithoutHooks) {
  RemoteDoorCall d;
  d.machine.serial.CallerTypes("yes;no\r");
  EXPECT_EQ(ReadAnswer(d.call, "Ready?"), "yes");
  for (int i = 0; i < 23; ++i) EndLine(d.call);  // the 23rd brings the pause, answered from the queue
  EXPECT_EQ(d.call.answers.typeAhead, "");
  EXPECT_EQ(d.call.answers.typed, "no");  // the pause's answer is the last one given
  EXPECT_EQ(d.call.callState.lineCount, 0);
  EXPECT_NE(d.machine.serial.TakeSent().find("Press [Enter] to continue... no\r\n\r"), std::string::npos);
}

TEST(DoorAlone, HooksRunAtTheirPointsAndAForcedEndUnwinds) {
  RemoteDoorCall d;
  std::vector<std::string> seen;
  d.call.hooks.showMinutesTag = [&] { seen.push_back("tag@" + std::to_string(d.machine.serial.sent.size())); };
  d.call.hooks.checkTimeLimit = [&] { seen.push_back("time"); };
  d.call.hooks.checkCarrier = [&] { seen.push_back("carrier"); };

  EndLine(d.call, "line");
  EXPECT_EQ(seen, (std::vector<std::string>{"time", "carrier"}));
  EXPECT_EQ(d.machine.serial.TakeSent(), "line\r\n\r");

  // An answer: the tag before the prompt, then time and carrier on the pass
  // that takes the key, carrier again once the key is kept, and so on.
  seen.clear();
  d.machine.serial.CallerTypes("a\r");
  EXPECT_EQ(ReadAnswer(d.call), "a");
  EXPECT_EQ(seen, (std::vector<std::string>{"tag@0", "time", "carrier", "carrier", "time", "carrier"}));

  // A check that ends the call unwinds out of the answer; nothing in the door finishes it.
  d.call.hooks.checkCarrier = [&] { AbortCall(d.call); };
  d.machine.serial.CallerTypes("b\r");
  EXPECT_THROW((void)ReadAnswer(d.call), CallEnds);
  EXPECT_TRUE(d.call.callState.callEnding);
  d.machine.serial.TakeSent();
  EXPECT_EQ(ReadAnswer(d.call), "");  // ending mode: at once, with what the ended answer had (nothing)
  EndLine(d.call);
  EXPECT_EQ(d.machine.serial.TakeSent(), "");
}

TEST(DoorAlone, DeviceErrorsGoToTheHandlerOrAreThrown) {
  RemoteDoorCall d;
  d.machine.serial.failWrites = 1;
  EXPECT_DOOR_ERROR(ShowRed(d.call, "X"), kErrDeviceIO);

  int reports = 0;
  d.call.hooks.onDeviceError = [&](const DoorError& error) {
    EXPECT_EQ(error.number, kErrDeviceIO);
    ++reports;  // returning retries the write
  };
  d.machine.serial.TakeSent();
  d.machine.serial.failWrites = 2;
  ShowRed(d.call, "Y");
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(d.machine.serial.TakeSent(), "Y");
}

}  // namespace
}  // namespace spelstak
