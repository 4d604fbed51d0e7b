// The run: start-up in its order, the main flow, and CloseDoor.
#pragma once

#include <string>

#include "platform/platform.h"
#include "shell/call.h"

namespace spelstak {

// Exit statuses of the process.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitFailure = 1;         // after the error trap
inline constexpr int kExitUnsupportedBbs = 2;  // the configured BBS type is refused

// Plays one call; returns the process exit status.
int RunDoor(Platform& platform, const std::string& commandLine);

// Start-up and main flow of one call over `call` (throws DoorClosed at the end).
void RunCall(Call& call, const std::string& commandLine);

// Closing messages, the port closed, end of the run (throws DoorClosed).
[[noreturn]] void CloseDoor(Call& call, int exitStatus = kExitNormal);

}  // namespace spelstak
