// The door's data files, read and written whole through the platform's file
// system; a failure becomes the error trap's DoorError (a missing file is 53).
// Every re-read-then-rewrite cycle of the players, words and day files holds
// the data directory's lock, so nodes sharing the directory never lose each
// other's changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "door/door_call.h"
#include "door/lock_wait.h"
#include "platform/file_system.h"

namespace spelstak {

// The whole file; a missing one raises error 53.
std::string ReadDataFile(DoorCall& call, const std::string& name);
// Up to `size` bytes of the file from byte `offset` on ("" past its end); a
// missing file raises error 53.
std::string ReadDataFilePart(DoorCall& call, const std::string& name, uint64_t offset, size_t size);
// The whole file, or "" with *exists false when it is missing.
std::string ReadDataFileIfAny(DoorCall& call, const std::string& name, bool* exists);
// Replaces the file atomically (old file whole on failure, which is raised).
void ReplaceDataFile(DoorCall& call, const std::string& name, const std::string& contents);
// The same, with the contents written as `next` gives them (never held whole).
void ReplaceDataFileInPieces(DoorCall& call, const std::string& name, const ContentPieces& next);
void AppendDataFile(DoorCall& call, const std::string& name, const std::string& data);
// How long a node waits for another to let go of the lock before the call
// ends in the error trap; once the caller has hung up (or a hang-up signal
// has come), how long from then at most: the board kills the door soon after.
inline constexpr double kLockWaitSeconds = 30;
inline constexpr double kHungUpLockWaitSeconds = 3;

// The lock file of the directory where `fileItChanges` really is (symbolic
// links followed), so boards sharing a file through a link share its lock.
std::string LockFileFor(DoorCall& call, const std::string& fileItChanges);
// Holds that directory's exclusive lock until the result is destroyed; waits
// while another node holds it, at most kLockWaitSeconds (then error 75). A
// hang-up before or during the wait on a call still under way ends the call
// as at a prompt; on a call that is ending the wait lasts at most
// kHungUpLockWaitSeconds from the moment it sees the caller gone, and then
// error 75 is raised marked afterHangUp.
std::unique_ptr<FileLock> LockDataDirectory(DoorCall& call, const std::string& fileItChanges);

}  // namespace spelstak
