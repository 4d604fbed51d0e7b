// The game day: the buying screen, the prices, and the step to the next word.
#pragma once

#include "shell/call.h"

namespace spelstak {

// From the menu's begin choice; every way out ends in FinishCall.
[[noreturn]] void BeginGame(Call& call);
void ComputePrices(Call& call);

}  // namespace spelstak
