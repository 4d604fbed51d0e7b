// STUB: replaced by the signal handlers.
#include "platform/hangup_signal.h"

namespace spelstak {

void InstallHangupHandlers() {}
bool HangupRequested() { return false; }
void ResetHangupForTest() {}

}  // namespace spelstak
