// The lost-carrier notice and the carrier log.
#pragma once

#include <string>

#include "shell/call.h"

namespace spelstak {

void HandleCarrierLoss(Call& call, const std::string& baseName);

}  // namespace spelstak
