/*
 * Places the lock file beside the real target of a change and hands the file system a callback
 * that paces the retries and ends them at the deadline.
 */
#include "door/lock_wait.h"

#include <algorithm>
#include <cerrno>

#include "platform/disk_file_system.h"

namespace spelstak {

std::string LockFileIn(FileSystem& fs, const std::string& fileItChanges) {
  std::string dir = DirectoryOf(fs.RealPath(fileItChanges));
  return dir == "." ? kLockFileName : dir + "/" + kLockFileName;
}

LockWaitResult WaitForLock(FileSystem& fs, Clock& clock, const std::string& fileItChanges, double maxSeconds,
                           const LockWaitPause& eachPause) {
  LockWaitResult result;
  result.lockFile = LockFileIn(fs, fileItChanges);
  double end = clock.Now() + maxSeconds;
  auto keepWaiting = [&] {
    // The deadline only ever moves earlier: with 5 seconds left, a pause returning 2 leaves 2, one
    // returning 9 leaves 5.
    if (eachPause) end = std::min(end, clock.Now() + eachPause());
    if (clock.Now() >= end) return false;
    clock.Sleep(kLockRetrySeconds);
    return true;
  };
  result.status = fs.Lock(result.lockFile, &result.lock, keepWaiting);
  if (result.status.err == EAGAIN) result.status.err = EWOULDBLOCK;  // one name for "still held"
  return result;
}

}  // namespace spelstak
