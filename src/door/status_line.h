// The sysop's two status rows (24 and 25) of the local screen: the caller's
// name, the title and version and the minutes left on row 24; the speed, ANSI,
// security level and the hot-keys on row 25. None of it goes to the caller.
#pragma once

#include <string>

#include "door/door_call.h"

namespace spelstak {

// Draws both rows and leaves the text window at rows 1-23 with the cursor at
// its top-left.
void DrawStatusLine(DoorCall& call);
// Redraws the minutes-left figure when it has changed, leaving cursor, colour
// and window as they were; sets timeNearlyUp at 3 minutes or less.
void UpdateTimeLeft(DoorCall& call);
// The clock time from which the minutes-left figure reads one less.
double NextMinutesChange(DoorCall& call);

}  // namespace spelstak
