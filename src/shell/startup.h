// The run: start-up in its order, the main flow, and CloseDoor.
#pragma once

#include <string>

#include "platform/platform.h"
#include "shell/call.h"

namespace spelstak {

// Plays one call; returns the process exit status.
int RunDoor(Platform& platform, const std::string& commandLine);

// Start-up and main flow of one call over `call` (throws DoorClosed at the end).
void RunCall(Call& call, const std::string& commandLine);

// Closing messages, files and port closed, end of the run (throws DoorClosed).
[[noreturn]] void CloseDoor(Call& call, int exitStatus = 0);

}  // namespace spelstak
