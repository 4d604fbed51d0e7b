#include "door/closing.h"

#include "door/output.h"

namespace spelstak {

void ShowClosing(DoorCall& call, const std::string& title) {
  std::string& out = call.cs.outText;
  ShowCyan(call, "Closing the ");
  out = title;
  ShowGreen(call, out);
  ShowCyan(call, " DOOR . . .");
  ShowWhiteLine(call, std::string());
  ShowMagenta(call, "Returning to ");
  out = call.cs.callTable.bbsName() + ".";
  ShowRed(call, out);
  ShowWhiteLine(call, std::string());
  ShowGreen(call, "Please wait for the BBS to reload . . .");
  ShowWhiteLine(call, std::string());
}

void CloseDoor(DoorCall& call, int exitStatus) {
  ShowClosing(call, call.cs.title);
  call.platform.serial.Close();
  call.portOpen = false;
  throw DoorClosed{exitStatus};
}

}  // namespace spelstak
