// The call's time limit, the minutes tag and the carrier watch: the checks
// the run installs into the answer routines (Call's constructor).
#pragma once

#include "shell/call.h"

namespace spelstak {

// Past the call's end time: the time-limit notice, then AbortCall.
void CheckTimeLimit(Call& call);
// In the last 3 minutes, while timeNearlyUp is set (UpdateTimeLeft sets it,
// this clears it): the " <n min> " tag shown before a prompt.
void ShowMinutesTag(Call& call);
// A remote call whose carrier has gone: the notice and the carrier log line
// (HandleCarrierLoss), the error trap disarmed, then AbortCall. A local call
// told to stop ends through AbortCall too (no log line).
void CheckCarrier(Call& call);
// Whether the next CheckCarrier would end the call: a remote caller's carrier
// gone, or a local call told to stop. Lets a wait that checks nothing else
// (the release banner) give way at once.
bool CallHungUp(Call& call);

}  // namespace spelstak
