// SIGHUP and SIGTERM only set a flag (all a handler may safely do); the serial
// port reads it as a lost carrier. The handlers are installed without
// SA_RESTART so a wait in poll() ends as soon as the signal arrives.
#include "platform/hangup_signal.h"

#include <signal.h>

namespace spelstak {
namespace {

volatile sig_atomic_t hangupSeen = 0;

void OnHangup(int) { hangupSeen = 1; }

}  // namespace

void InstallHangupHandlers() {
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

void ResetHangupForTest() { hangupSeen = 0; }

}  // namespace spelstak
