#include "shell/time_limit.h"

#include "door/answers.h"
#include "door/caller_line.h"
#include "door/carrier.h"
#include "door/door_error.h"
#include "door/output.h"
#include "text/text_util.h"

namespace spelstak {

void CheckTimeLimit(Call& call) {
  if (!(call.platform.clock.Now() > call.callState.endTime)) return;
  ShowWhiteLine(call, "");
  ShowWhiteOnRed(call, ">< You have exceeded your time limit ><");
  AbortCall(call);
}

void ShowMinutesTag(Call& call) {
  CallState& callState = call.callState;
  double tagTime = callState.endTime - 180;
  if (call.platform.clock.Now() > tagTime && callState.timeNearlyUp) {
    ShowWhiteOnRed(call, " <" + Trim(callState.minutesLeftText) + " min> ");
    callState.timeNearlyUp = false;
  }
}

bool CallHungUp(Call& call) {
  if (!CallerLineOpen(call)) return call.platform.console.HangupRequested();
  return !call.platform.serial.CarrierPresent();
}

void CheckCarrier(Call& call) {
  // A local call told to stop (the sysop's window closed, a kill) ends like
  // one whose time is up: finished at once, the record saved, nothing logged.
  if (!CallerLineOpen(call)) {
    if (call.platform.console.HangupRequested()) AbortCall(call);
    return;
  }
  if (call.platform.serial.CarrierPresent()) return;
  HandleCarrierLoss(call, call.files.baseName);
  call.trap.armed = false;
  AbortCall(call);
}

}  // namespace spelstak
