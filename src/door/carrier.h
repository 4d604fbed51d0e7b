// The lost-carrier notice and the carrier log.
#pragma once

#include <string>

#include "door/door_call.h"

namespace spelstak {

// Sets localMode to 1 (nothing more goes to the port), shows the notice on
// the local screen and appends "<user name> Dropped Carrier on MM-DD-YYYY at
// HH:MM:SS" CR LF to the carrier log `baseName`.BAD (a failure is raised).
void HandleCarrierLoss(DoorCall& call, const std::string& baseName);

}  // namespace spelstak
