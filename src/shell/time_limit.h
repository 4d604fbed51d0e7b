// The call's time limit, the minutes tag, the carrier watch and the forced end.
#pragma once

#include "shell/call.h"

namespace spelstak {

void CheckTimeLimit(Call& call);
void ShowMinutesTag(Call& call);
void CheckCarrier(Call& call);
[[noreturn]] void AbortCall(Call& call);

}  // namespace spelstak
