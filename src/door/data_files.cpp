#include "door/data_files.h"

#include "door/door_error.h"
#include "door/output.h"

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

namespace {

// The caller has hung up or a hang-up signal has come: the board takes the
// line back and kills the door within seconds.
bool CallerGone(DoorCall& call) {
  return call.platform.console.HangupRequested() || (call.portOpen && !call.platform.serial.CarrierPresent());
}

}  // namespace

std::unique_ptr<FileLock> LockDataDirectory(DoorCall& call, const std::string& fileItChanges) {
  Clock& clock = call.platform.clock;
  double goneAt = -1;  // when the wait first saw the caller gone
  auto eachPause = [&] {
    FlushToCaller(call);
    // A caller who hangs up meanwhile ends the call as at a prompt.
    if (!call.callState.callEnding && call.hooks.checkCarrier) call.hooks.checkCarrier();
    if (goneAt < 0 && CallerGone(call)) goneAt = clock.Now();
    return goneAt < 0 ? kLockWaitSeconds : goneAt + kHungUpLockWaitSeconds - clock.Now();
  };
  LockWaitResult waited = WaitForLock(call.platform.fs, clock, fileItChanges, kLockWaitSeconds, eachPause);
  // Given up after the wait: say so, where the system's reason ("Resource
  // temporarily unavailable") would not.
  if (waited.TimedOut() && goneAt >= 0)
    throw DoorError{kErrPathFileAccess,
                    "cannot lock " + waited.lockFile + ": still held by another process " +
                        std::to_string(static_cast<int>(kHungUpLockWaitSeconds)) + " seconds after the caller hung up",
                    /*afterHangUp=*/true};
  if (waited.TimedOut())
    throw DoorError{kErrPathFileAccess, "cannot lock " + waited.lockFile + ": held by another process for more than " +
                                            std::to_string(static_cast<int>(kLockWaitSeconds)) + " seconds"};
  RaiseIfFailed(waited.status);
  return std::move(waited.lock);
}

}  // namespace spelstak
