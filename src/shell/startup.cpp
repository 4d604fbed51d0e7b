// The run of one call: start-up in its fixed order, the main flow (handed to
// the menu), and the one way out, CloseDoor. RunDoor is the boundary that
// catches the thrown values: a forced end (CallEnds) is finished by
// FinishCall, a DoorError goes to the error trap, and DoorClosed gives the
// exit status.
#include "shell/startup.h"

#include <functional>
#include <new>

#include "door/call_settings.h"
#include "door/closing.h"
#include "door/door_error.h"
#include "door/output.h"
#include "door/status_line.h"
#include "door/writable_check.h"
#include "ledger/finish_call.h"
#include "ledger/name_lock.h"
#include "ledger/player_lookup.h"
#include "ledger/players_file.h"
#include "shell/error_trap.h"
#include "shell/menu_screens.h"
#include "text/identity.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

const char kBaseName[] = "SPELSTAK";

// Runs `step`; a DoorError escaping it goes to the error trap, and so does
// an allocation that failed (error 7). The trap resumes only a device error
// at the place it happened, so one that reaches here cannot be resumed and
// the call ends.
void WithErrorTrap(Call& call, const std::function<void()>& step) {
  DoorError error;
  try {
    step();
    return;
  } catch (const DoorError& raised) {
    error = raised;
  } catch (const std::bad_alloc&) {
    error = DoorError{kErrOutOfMemory, "cannot allocate memory: out of memory"};
  }
  ErrorTrap(call, error);
  call.trap.armed = false;
  CloseDoor(call, kExitFailure);
}

}  // namespace

int RunDoor(Platform& platform, const std::string& commandLine, const SerialDeviceMap& devices,
            std::string* sysopNote) {
  Call call(platform);
  call.callState.serialDevices = devices;
  int status = kExitNormal;
  try {
    WithErrorTrap(call, [&] { WithForcedEnds(call, [&] { RunCall(call, commandLine); }); });
  } catch (const DoorClosed& closed) {
    status = closed.exitStatus;
  }
  platform.serial.Close();
  call.portOpen = false;
  platform.console.Render(call.screen);
  if (sysopNote != nullptr) *sysopNote = call.sysopNote;
  return status;
}

void RunCall(Call& call, const std::string& commandLine) {
  CallState& callState = call.callState;
  GameFiles& files = call.files;

  // 1-2: identity, fixed names, the configuration file named as typed.
  callState.title = kDoorTitle;
  callState.version = kDoorVersion;
  files.baseName = kBaseName;
  files.instructionsFile = files.baseName + ".INS";
  files.playersFile = files.baseName + ".PLY";
  std::string upper = UpperCase(commandLine);
  callState.callTable.ConfigFileName() = upper;
  callState.callTable.configFileAsWritten = commandLine;

  // 3-4: the console's starting colour; failures go to the trap from here on.
  call.screen.SetColour(13, 0);
  call.trap.armed = true;

  // 5: no command line, or LOCAL in any case, is a local call.
  if (upper == "LOCAL" || upper.empty()) {
    callState.callTable.ConfigFileName() = callState.callTable.configFileAsWritten = files.baseName + ".cfg";
    callState.localMode = true;
  }

  // 6-8: call settings.
  ReadDoorConfig(call);
  OpenCall(call);
  StartCallClock(call);

  // 9-10: hot-keys and the status rows.
  call.hotKeys.f10Armed = true;
  call.hotKeys.f7Armed = !callState.localMode;
  DrawStatusLine(call);

  // 11-12: the remaining names; the caller's name held for the call (a
  // second node under it is turned away here, before any play is recorded);
  // then the players file (daily limit, month test).
  files.wordsFile = files.baseName + ".dat";
  files.dayFile = files.baseName + ".DAY";
  HoldCallersName(call);
  LoadPlayersAtStartUp(call);
  // No game is played that could not be saved.
  CheckFilesWritable(call);

  // 13-15: welcome, the caller's record, the menu (which never returns).
  ShowWelcome(call);
  ClearScreen(call);
  PlayerLookup(call);
  SavePlayer(call);
  RunMainMenu(call);
}

void WithForcedEnds(Call& call, const std::function<void()>& body) {
  try {
    body();
    return;
  } catch (const CallEnds&) {
  }
  // Nothing waits in the ending mode, so no second forced end can come.
  FinishCall(call);
}

}  // namespace spelstak
