// The door's report of a failed serial operation to the layer above.
#include "door/door_call.h"

namespace spelstak {

void ReportDeviceError(DoorCall& call, const DoorError& error) {
  if (!call.hooks.onDeviceError) throw error;
  call.hooks.onDeviceError(error);
}

}  // namespace spelstak
