// The common way out of every call that got past the daily limit.
#pragma once

#include "shell/call.h"

namespace spelstak {

[[noreturn]] void FinishCall(Call& call);

}  // namespace spelstak
