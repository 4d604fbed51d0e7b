/*
 * Prepares a Call on a fake machine and runs test code against it, turning a DoorClosed into a
 * return value. The constructor fills the call table with text first, parses the settings from it,
 * then sets the state kept outside the table.
 */
#include "support/test_call.h"

#include <gtest/gtest.h>

#include "door/call_settings.h"
#include "door/door_error.h"
#include "shell/startup.h"

namespace spelstak {

TestCall::TestCall(const TestCallOptions& o) : call(machine.platform) {
  CallState& callState = call.callState;
  callState.title = "Spellstake";
  callState.version = "Ver. 3.0";
  call.files = GameFiles{"SPELSTAK", "SPELSTAK.INS", "SPELSTAK.PLY", "SPELSTAK.dat", "SPELSTAK.DAY"};
  CallTable& t = callState.callTable;
  t.ConfigFileName() = "SPELSTAK.CFG";
  t.BbsType() = o.remote ? "SPITFIRE" : "DOS";
  t.BbsName() = o.remote ? o.bbsName : "DOS";
  t.SysopFirstName() = "John";
  t.SysopLastName() = "Smith";
  t.MaxMinutes() = "60";
  t.ColourBulletin() = "NONE";
  t.PlainBulletin() = "NONE";
  t.DailyLimit() = "U";
  t.UserName() = o.userName;
  t.BaudRate() = o.remote ? "2400" : "0";
  t.ComPort() = "1";
  t.MinutesLeft() = "60";
  t.AnsiFlag() = o.ansi ? "TRUE" : "FALSE";
  t.SecurityLevel() = "10";
  // Has to follow the entries above, since it reads them from the table.
  callState.settings = ParseCallSettings(t);
  callState.localMode = !o.remote;
  callState.endTime = machine.clock.now + o.minutesLeft * 60;
  if (o.remote) {
    machine.serial.open = true;
    call.portOpen = true;
  }
  call.trap.armed = true;
  call.hotKeys.f10Armed = true;
  call.hotKeys.f7Armed = o.remote;
}

// closedStatus is written only when the call closed; after a false return it holds its earlier
// value.
bool TestCall::Run(const std::function<void(Call&)>& body) {
  try {
    WithForcedEnds(call, [&] { body(call); });
  } catch (const DoorClosed& closed) {
    closedStatus = closed.exitStatus;
    return true;
  } catch (const DoorError& e) {
    // Records the failure without stopping the test, then falls through to return false.
    ADD_FAILURE() << "DoorError " << e.number << " escaped";
  }
  return false;
}

}  // namespace spelstak
