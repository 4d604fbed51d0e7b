// The closing messages of every run.
#pragma once

#include <string>

#include "shell/call.h"

namespace spelstak {

void ShowClosing(Call& call, const std::string& title);

}  // namespace spelstak
