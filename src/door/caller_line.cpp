/*
 * Tells whether the caller's line can be used and takes single bytes from it.
 */
#include "door/caller_line.h"

#include "door/door_error.h"
#include "platform/keys.h"

namespace spelstak {

bool RemoteCaller(const DoorCall& call) { return !call.callState.localMode && !call.callState.lineClosed; }

bool CallerLineOpen(const DoorCall& call) { return RemoteCaller(call) && call.portOpen; }

std::string ReadCallerByte(DoorCall& call) {
  for (;;) {
    // Tested again after a device error, since the line may have closed before the retry.
    if (!CallerLineOpen(call) || call.platform.serial.BytesWaiting() <= 0) return {};
    unsigned char byte = 0;
    Status read = call.platform.serial.ReadByte(&byte);
    if (read.Succeeded()) {
      // Today's terminals send DEL for the Backspace key: it erases as 8 does.
      if (byte == 127) return kKeyBackspace;
      // Length 1 even for a zero byte, so it is not taken for "nothing waiting".
      return std::string(1, static_cast<char>(byte));
    }
    ReportDeviceError(call, DoorError{kErrDeviceIO, read.ToString()});
  }
}

}  // namespace spelstak
