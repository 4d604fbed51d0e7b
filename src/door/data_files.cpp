/*
 * Turns the file system's Status results into thrown DoorErrors, so a caller gets either the
 * result or an exception. ReadDataFileIfAny alone lets a missing file through, reporting it by its
 * flag. A change that depends on what was read has to take LockDataDirectory first and keep the
 * returned lock until the new contents are written, because the read and write functions here take
 * no lock themselves.
 */
#include "door/data_files.h"

#include <cerrno>

#include "door/door_error.h"
#include "door/output.h"
#include "platform/disk_file_system.h"

namespace spelstak {

std::string ReadDataFile(DoorCall& call, const std::string& name) {
  std::string contents;
  RaiseIfFailed(call.platform.fs.ReadWhole(name, &contents));
  return contents;
}

std::string ReadDataFilePart(DoorCall& call, const std::string& name, uint64_t offset, size_t size) {
  std::string contents;
  RaiseIfFailed(call.platform.fs.ReadPart(name, offset, size, &contents));
  return contents;
}

std::string ReadDataFileIfAny(DoorCall& call, const std::string& name, bool* exists) {
  std::string contents;
  Status s = call.platform.fs.ReadWhole(name, &contents);
  *exists = !s.NotFound();
  // Tested before RaiseIfFailed, which would turn a missing file into error 53.
  if (s.NotFound()) return {};
  RaiseIfFailed(s);
  return contents;
}

void ReplaceDataFile(DoorCall& call, const std::string& name, const std::string& contents) {
  RaiseIfFailed(call.platform.fs.ReplaceAtomically(name, contents));
}

void ReplaceDataFileInPieces(DoorCall& call, const std::string& name, const ContentPieces& next) {
  RaiseIfFailed(call.platform.fs.ReplaceAtomicallyInPieces(name, next));
}

void AppendDataFile(DoorCall& call, const std::string& name, const std::string& data) {
  RaiseIfFailed(call.platform.fs.Append(name, data));
}

std::string LockFileFor(DoorCall& call, const std::string& fileItChanges) {
  return LockFileIn(call.platform.fs, fileItChanges);
}

std::string LockFileIn(FileSystem& fs, const std::string& fileItChanges) {
  std::string dir = DirectoryOf(fs.RealPath(fileItChanges));
  // A file in the working directory gives the bare lock name; one that really lies in /bbs/data
  // gives /bbs/data/SPELSTAK.LCK.
  return dir == "." ? kLockFileName : dir + "/" + kLockFileName;
}

std::unique_ptr<FileLock> LockDataDirectory(DoorCall& call, const std::string& fileItChanges) {
  Clock& clock = call.platform.clock;
  const double started = clock.Now();
  // A caller who hangs up meanwhile ends the call as at a prompt; once the
  // call is ending (saving after a hang-up) the wait only runs its time.
  auto keepWaiting = [&] {
    // Measured by the clock instead of by counting tries, as the flush and the carrier check take
    // time too; false gives up the wait.
    if (clock.Now() - started >= kLockWaitSeconds) return false;
    FlushToCaller(call);
    clock.Sleep(kLockRetrySeconds);
    if (!call.cs.callEnding && call.hooks.checkCarrier) call.hooks.checkCarrier();
    return true;
  };
  std::unique_ptr<FileLock> lock;
  Status locked = call.platform.fs.Lock(LockFileFor(call, fileItChanges), &lock, keepWaiting);
  // Given up after the wait: say so, where the system's reason ("Resource
  // temporarily unavailable") would not.
  if (locked.err == EWOULDBLOCK || locked.err == EAGAIN)
    throw DoorError{FileErrorNumber(locked), "cannot lock " + locked.path + ": held by another process for more than " +
                                                 std::to_string(static_cast<int>(kLockWaitSeconds)) + " seconds"};
  // Other lock failures keep the system's own reason in their detail.
  RaiseIfFailed(locked);
  return lock;
}

}  // namespace spelstak
