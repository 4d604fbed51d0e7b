// Plays per caller per day, counted in the day file.
#pragma once

#include "shell/call.h"

namespace spelstak {

void CheckDailyLimit(Call& call);
[[noreturn]] void RefuseExtraPlay(Call& call);

}  // namespace spelstak
