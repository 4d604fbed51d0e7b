// The sysop's two status rows (24 and 25) of the local screen.
#pragma once

#include <string>

#include "shell/call.h"

namespace spelstak {

void DrawStatusLine(Call& call, std::string& scratch);
void UpdateTimeLeft(Call& call);

}  // namespace spelstak
