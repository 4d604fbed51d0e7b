// The run's hooks: the door's answer routines reach the time limit, the
// minutes tag, the carrier watch and the error trap through them.
#include "shell/call.h"

#include "shell/error_trap.h"
#include "shell/time_limit.h"

namespace spelstak {

Call::Call(Platform& p) : GameCall(p) {
  hooks.showMinutesTag = [this] { ShowMinutesTag(*this); };
  hooks.checkTimeLimit = [this] { CheckTimeLimit(*this); };
  hooks.checkCarrier = [this] { CheckCarrier(*this); };
  hooks.onDeviceError = [this](const DoorError& error) { ErrorTrap(*this, error); };
}

}  // namespace spelstak
