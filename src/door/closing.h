// The closing messages every run ends with (CloseDoor shows them, on both
// screens while the port is still open).
#pragma once

#include <string>

#include "shell/call.h"

namespace spelstak {

// "Closing the <title> DOOR . . .", "Returning to <BBS name>.", "Please wait
// for the BBS to reload . . .", each on a line of its own.
void ShowClosing(Call& call, const std::string& title);

}  // namespace spelstak
