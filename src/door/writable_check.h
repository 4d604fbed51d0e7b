// The check made before the welcome screen that every data file the call
// may rewrite or create can be replaced, so no caller plays a game whose
// result cannot be saved.
#pragma once

#include <string>
#include <vector>

#include "door/door_call.h"

namespace spelstak {

// The files this call may rewrite or create, by the names the door opens
// them by: the players and words files, the day file unless the daily limit
// is "U", and each bulletin that is not "NONE".
std::vector<std::string> FilesTheCallMayRewrite(DoorCall& call);

// Raises error 70 for the first of those files the door may not replace,
// its detail "cannot write PATH: Permission denied (the door runs as USER)".
void CheckFilesWritable(DoorCall& call);

}  // namespace spelstak
