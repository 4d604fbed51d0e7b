// The one wait for the data directory's lock, for the door and for the
// sysop's tools: the lock file SPELSTAK.LCK beside the file a change writes
// (symbolic links followed) is tried; while another process holds it the
// waiter sleeps a tenth of a second (whatever comes meanwhile: a hang-up
// signal, which wakes every other wait at once, never makes this one spin)
// and tries again, until the lock is had or the wait's time on the clock has
// run out. Nothing here shows or raises anything: each caller words its own
// refusal.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace spelstak {

inline constexpr char kLockFileName[] = "SPELSTAK.LCK";
// How often a waiter tries again.
inline constexpr double kLockRetrySeconds = 0.1;

// What a wait ended with.
struct LockWaitResult {
  std::unique_ptr<FileLock> lock;  // held until destroyed; empty when not had
  std::string lockFile;            // the lock file waited for
  Status status;                   // ok; EWOULDBLOCK when the time ran out; otherwise what failed
  bool TimedOut() const { return status.err == EWOULDBLOCK; }
};

// What the waiter does at each pause, before it sleeps: it may throw to end
// the wait there, and it returns the most seconds the wait may still last
// from now (it can cut the wait short, never make it longer than asked).
using LockWaitPause = std::function<double()>;

// The lock file of the directory where `fileItChanges` really is.
std::string LockFileIn(FileSystem& fs, const std::string& fileItChanges);

// Waits at most `maxSeconds` on `clock` for the lock of `fileItChanges`.
LockWaitResult WaitForLock(FileSystem& fs, Clock& clock, const std::string& fileItChanges, double maxSeconds,
                           const LockWaitPause& eachPause = nullptr);

}  // namespace spelstak
