// The door's data files, read and written whole through the platform's file
// system; a failure becomes the error trap's DoorError (a missing file is 53).
// Every re-read-then-rewrite cycle of the players, words and day files holds
// the data directory's lock, so nodes sharing the directory never lose each
// other's changes.
#pragma once

#include <memory>
#include <string>

#include "platform/file_system.h"
#include "shell/call.h"

namespace spelstak {

inline constexpr char kLockFileName[] = "SPELSTAK.LCK";

// The whole file; a missing one raises error 53.
std::string ReadDataFile(Call& call, const std::string& name);
// The whole file, or "" with *exists false when it is missing.
std::string ReadDataFileIfAny(Call& call, const std::string& name, bool* exists);
// Replaces the file atomically (old file whole on failure, which is raised).
void ReplaceDataFile(Call& call, const std::string& name, const std::string& contents);
void AppendDataFile(Call& call, const std::string& name, const std::string& data);
// Holds the data directory's exclusive lock until the result is destroyed;
// waits while another node holds it.
std::unique_ptr<FileLock> LockDataDirectory(Call& call);

}  // namespace spelstak
