// The caller's line as the door's operations see it: there is one on a remote
// call once the serial port is open, and bytes are read from it here only.
// Bytes go out through WriteToCaller (door/output.h).
#pragma once

#include <string>

#include "door/door_call.h"

namespace spelstak {

// A remote call (not localMode) whose carrier has not been lost (not
// lineClosed): once it is, the call goes on as a local one.
bool RemoteCaller(const DoorCall& call);
// A remote caller whose port is open.
bool CallerLineOpen(const DoorCall& call);

// One byte the caller has sent, or "" when none is waiting or there is no
// line; DEL (127) comes as backspace (8). A device error is
// reported (ReportDeviceError), which returns only to retry.
std::string ReadCallerByte(DoorCall& call);

}  // namespace spelstak
