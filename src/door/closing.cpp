/*
 * Shows the farewell and ends the run by an exception, once the port is closed.
 */
#include "door/closing.h"

#include "door/output.h"

namespace spelstak {

void ShowClosing(DoorCall& call, const std::string& title) {
  ShowCyan(call, "Closing the ");
  ShowGreen(call, title);
  ShowCyan(call, " DOOR . . .");
  ShowWhiteLine(call, "");
  ShowMagenta(call, "Returning to ");
  ShowRed(call, call.callState.callTable.BbsName() + ".");
  ShowWhiteLine(call, "");
  ShowGreen(call, "Please wait for the BBS to reload . . .");
  ShowWhiteLine(call, "");
}

void CloseDoor(DoorCall& call, int exitStatus) {
  ShowClosing(call, call.callState.title);
  // Output for the caller may still be gathered, so it must go out before the port closes.
  FlushToCaller(call);
  call.platform.serial.Close();
  // Makes CallerLineOpen false for whatever runs while the exception unwinds.
  call.portOpen = false;
  throw DoorClosed{exitStatus};
}

}  // namespace spelstak
