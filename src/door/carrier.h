// The lost-carrier notice and the carrier log.
#pragma once

#include <string>

#include "door/door_call.h"

namespace spelstak {

// Closes the caller's line (lineClosed: nothing more goes to the port, and
// the call behaves as a local one from then on), shows the notice on
// the local screen and appends "<user name> Dropped Carrier on MM-DD-YYYY at
// HH:MM:SS" CR LF to the carrier log `baseName`.BAD (a failure is raised).
void HandleCarrierLoss(DoorCall& call, const std::string& baseName);

}  // namespace spelstak
