// STUB: replaced by the start-up and main flow.
#include "shell/startup.h"

#include "door/door_error.h"

namespace spelstak {

int RunDoor(Platform& platform, const std::string& commandLine) {
  Call call(platform);
  try {
    RunCall(call, commandLine);
  } catch (const DoorClosed& closed) {
    return closed.exitStatus;
  }
  return 0;
}

void RunCall(Call& call, const std::string&) { CloseDoor(call); }

void CloseDoor(Call&, int exitStatus) { throw DoorClosed{exitStatus}; }

}  // namespace spelstak
