// The closing messages every run ends with, and CloseDoor, which shows them
// (on both screens while the port is still open) and ends the run.
#pragma once

#include <string>

#include "door/door_call.h"
#include "door/door_error.h"

namespace spelstak {

// "Closing the <title> DOOR . . .", "Returning to <BBS name>.", "Please wait
// for the BBS to reload . . .", each on a line of its own.
void ShowClosing(DoorCall& call, const std::string& title);

// The one way out of a run: the closing messages, the port closed, then
// DoorClosed with the exit status (caught in RunDoor).
[[noreturn]] void CloseDoor(DoorCall& call, int exitStatus = kExitNormal);

}  // namespace spelstak
