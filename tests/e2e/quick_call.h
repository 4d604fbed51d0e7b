// The shortest whole call a caller can make: Enter at the welcome pause and
// at the statistics pause, "q" at the menu (typed ahead, ";" ending each
// answer), "N" to the final scores; then the door's exit status (-1 when a
// prompt does not come).
#pragma once

#include "e2e/door_process.h"

namespace spelstak::e2e {

inline int QuickCall(DoorProcess& door) {
  if (!door.ReadUntil("to continue...")) return -1;
  door.Send(";;q\r");
  if (!door.ReadUntil("(Y/n) ?")) return -1;
  door.Send("N\r");
  return door.WaitExit();
}

}  // namespace spelstak::e2e
