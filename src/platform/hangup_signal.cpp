// SIGHUP and SIGTERM only set a flag and write one byte to a pipe (all a
// handler may safely do); the serial port reads the flag as a lost carrier.
// The clock's waits watch the pipe, so a signal that comes just before a
// wait begins still ends it at once; the handlers are installed without
// SA_RESTART so a wait in poll() also ends when the signal arrives in it.
#include "platform/hangup_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace spelstak {
namespace {

volatile sig_atomic_t hangupSeen = 0;
int wakePipe[2] = {-1, -1};

void OnHangup(int) {
  int saved = errno;
  hangupSeen = 1;
  if (wakePipe[1] >= 0) (void)!::write(wakePipe[1], "h", 1);
  errno = saved;
}

}  // namespace

void InstallHangupHandlers() {
  if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
  struct sigaction sa {};
  sa.sa_handler = OnHangup;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  sigaction(SIGHUP, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

bool HangupRequested() { return hangupSeen != 0; }

int HangupWakeFd() { return wakePipe[0]; }

void ResetHangupForTest() {
  hangupSeen = 0;
  char drained[64];
  while (wakePipe[0] >= 0 && ::read(wakePipe[0], drained, sizeof drained) > 0) {
  }
}

}  // namespace spelstak
