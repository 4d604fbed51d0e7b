/*
 * Carries a call past the loss of its caller: the line is shut first, then the local screen and
 * the log are told.
 */
#include "door/carrier.h"

#include "door/data_files.h"
#include "door/output.h"
#include "text/date_text.h"

namespace spelstak {

void HandleCarrierLoss(DoorCall& call, const std::string& baseName) {
  CallState& callState = call.callState;
  const std::string& bbsName = callState.callTable.BbsName();
  callState.lineClosed = true;  // nothing more goes to or comes from the caller's line
  ClearScreen(call);
  WriteLocal(call, "\r\r\r\r");
  // A longer name shrinks the indent: 9 characters give (51 - 9) / 2 = 21 blanks, 50 or more give
  // none.
  int n = (51 - static_cast<int>(bbsName.size())) / 2;
  ShowWhite(call, std::string(n >= 1 ? static_cast<size_t>(n) : 0, ' '));
  ShowWhiteOnRed(call, "Carrier Dropped - Returning to " + bbsName + "\r");

  CivilTime now = call.platform.clock.Wall();
  // Comes last because a failed append raises an error; the notice is shown by then.
  AppendDataFile(
      call, baseName + ".BAD",
      callState.settings.userName + " Dropped Carrier on " + DateText(now) + " at " + TimeText(now) + "\r\n");
}

}  // namespace spelstak
