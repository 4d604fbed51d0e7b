// Filling CallState at start-up: the door configuration file, the drop file
// (or local defaults), the BBS type check, the serial port and the call clock.
#pragma once

#include "shell/call.h"

namespace spelstak {

void ReadDoorConfig(Call& call);
void OpenCall(Call& call);
void ReadDropFile(Call& call);
void CheckBbsType(Call& call);
void StartCallClock(Call& call);

// The serial device for COM port `port`: SPELSTAK_COM<n> when set, otherwise
// /dev/ttyS<n-1>. False (no device) when `port` is not all digits.
bool SerialDeviceFor(const std::string& port, std::string* device);

}  // namespace spelstak
