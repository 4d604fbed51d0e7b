#include "support/test_call.h"

#include <gtest/gtest.h>

#include "door/call_settings.h"
#include "door/door_error.h"
#include "shell/startup.h"

namespace spelstak {

TestCall::TestCall(const TestCallOptions& o) : call(machine.platform) {
  CallState& cs = call.cs;
  cs.title = "Spellstake";
  cs.version = "Ver. 3.0";
  call.files = GameFiles{"SPELSTAK", "SPELSTAK.INS", "SPELSTAK.PLY", "SPELSTAK.dat", "SPELSTAK.DAY"};
  CallTable& t = cs.callTable;
  t.configFileName() = "SPELSTAK.CFG";
  t.bbsType() = o.remote ? "SPITFIRE" : "DOS";
  t.bbsName() = o.remote ? o.bbsName : "DOS";
  t.sysopFirstName() = "John";
  t.sysopLastName() = "Smith";
  t.maxMinutes() = "60";
  t.colourBulletin() = "NONE";
  t.plainBulletin() = "NONE";
  t.dailyLimit() = "U";
  t.userName() = o.userName;
  t.baudRate() = o.remote ? "2400" : "0";
  t.comPort() = "1";
  t.minutesLeft() = "60";
  t.ansiFlag() = o.ansi ? "TRUE" : "FALSE";
  t.securityLevel() = "10";
  cs.settings = ParseCallSettings(t);
  cs.localMode = !o.remote;
  cs.endTime = machine.clock.now + o.minutesLeft * 60;
  if (o.remote) {
    machine.serial.open = true;
    call.portOpen = true;
  }
  call.trap.armed = true;
  call.hotKeys.f10Armed = true;
  call.hotKeys.f7Armed = o.remote;
}

bool TestCall::Run(const std::function<void(Call&)>& body) {
  try {
    WithForcedEnds(call, [&] { body(call); });
  } catch (const DoorClosed& closed) {
    closedStatus = closed.exitStatus;
    return true;
  } catch (const DoorError& e) {
    ADD_FAILURE() << "DoorError " << e.number << " escaped";
  }
  return false;
}

}  // namespace spelstak
