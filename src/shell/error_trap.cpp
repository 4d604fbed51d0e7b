// STUB: replaced by the error trap.
#include "shell/error_trap.h"

#include "shell/startup.h"

namespace spelstak {

void ErrorTrap(Call& call, const DoorError&) { CloseDoor(call, 1); }

}  // namespace spelstak
