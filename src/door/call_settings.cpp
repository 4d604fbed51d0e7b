// STUB: replaced by the configuration and drop file reader.
#include "door/call_settings.h"

namespace spelstak {

void ReadDoorConfig(Call&) {}
void OpenCall(Call&) {}
void ReadDropFile(Call&) {}
void CheckBbsType(Call&) {}
void StartCallClock(Call&) {}
bool SerialDeviceFor(const std::string&, std::string*) { return false; }

}  // namespace spelstak
