// SIGHUP and SIGTERM (a BBS taking the line back) are remembered and read as a
// lost carrier at the next check; SIGPIPE is ignored so a closed socket never
// kills the door.
#pragma once

namespace spelstak {

void InstallHangupHandlers();
bool HangupRequested();
// Tests only: forget a remembered signal.
void ResetHangupForTest();

}  // namespace spelstak
