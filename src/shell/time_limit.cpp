#include "shell/time_limit.h"

#include "door/caller_line.h"
#include "door/carrier.h"
#include "door/output.h"
#include "ledger/finish_call.h"
#include "text/text_util.h"

namespace spelstak {

void CheckTimeLimit(Call& call) {
  if (!(call.platform.clock.Now() > call.cs.endTime)) return;
  ShowWhiteLine(call, std::string());
  ShowWhiteOnRed(call, ">< You have exceeded your time limit ><");
  AbortCall(call);
}

void ShowMinutesTag(Call& call) {
  CallState& cs = call.cs;
  double tagTime = cs.endTime - 180;
  if (call.platform.clock.Now() > tagTime && cs.timeNearlyUp == 1) {
    ShowWhiteOnRed(call, " <" + Trim(cs.minutesLeftText) + " min> ");
    cs.timeNearlyUp = 0;
  }
}

bool CallHungUp(Call& call) {
  if (call.cs.callEnding != 0) return false;
  if (!CallerLineOpen(call)) return call.platform.console.HangupRequested();
  return !call.platform.serial.CarrierPresent();
}

void CheckCarrier(Call& call) {
  // A local call told to stop (the sysop's window closed, a kill) ends like
  // one whose time is up: finished at once, the record saved, nothing logged.
  if (!CallerLineOpen(call)) {
    if (call.cs.callEnding == 0 && call.platform.console.HangupRequested()) AbortCall(call);
    return;
  }
  if (call.platform.serial.CarrierPresent()) return;
  HandleCarrierLoss(call, call.files.baseName);
  call.cs.callEnding = 1;
  call.trap.armed = false;
  FinishCall(call);
}

void AbortCall(Call& call) {
  call.cs.callEnding = 1;
  FinishCall(call);
}

}  // namespace spelstak
