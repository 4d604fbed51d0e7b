// The call's time limit, the minutes tag, the carrier watch and the forced end.
#pragma once

#include "shell/call.h"

namespace spelstak {

void CheckTimeLimit(Call& call);
void ShowMinutesTag(Call& call);
void CheckCarrier(Call& call);
// Whether the next CheckCarrier would end the call: a remote caller's carrier
// gone, or a local call told to stop. Lets a wait that checks nothing else
// (the release banner) give way at once.
bool CallHungUp(Call& call);
[[noreturn]] void AbortCall(Call& call);

}  // namespace spelstak
