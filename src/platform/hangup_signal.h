// SIGHUP and SIGTERM (a BBS taking the line back, the sysop's window closed, a
// kill) are remembered and read at the next check: as a lost carrier on a
// remote call, as the end of a local one. SIGPIPE is ignored so a closed
// socket never kills the door.
#pragma once

namespace spelstak {

void InstallHangupHandlers();
bool HangupRequested();
// Readable once a hang-up signal has come (-1 before the handlers are
// installed): the clock's waits watch it.
int HangupWakeFd();
// Tests only: forget a remembered signal.
void ResetHangupForTest();

}  // namespace spelstak
