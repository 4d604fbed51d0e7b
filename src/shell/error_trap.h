// The one failure handler of the run.
#pragma once

#include "door/door_error.h"
#include "shell/call.h"

namespace spelstak {

// Reports, logs and ends the call through CloseDoor; returns only when a
// serial device error is to be retried. While the trap is disarmed or already
// running, ends the run at once without messages or log line. A failure
// marked afterHangUp (a save the hung-up call could not make) is only
// logged, armed or not, and the call closes as after a lost carrier.
void ErrorTrap(Call& call, const DoorError& error);

}  // namespace spelstak
