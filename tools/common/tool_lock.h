// The data directory's lock as the sysop's tools take it: the door's one lock
// wait, bounded by the tool's --wait, its refusal worded for the sysop.
#pragma once

#include <memory>
#include <string>

#include "common/tool_failure.h"
#include "common/tool_platform.h"
#include "door/lock_wait.h"

namespace spelstak {

// The lock beside `file`, tried again for up to `seconds`; ToolFailure
// (naming the lock) when another process holds it all that time.
inline std::unique_ptr<FileLock> LockBeside(ToolPlatform& p, const std::string& file, double seconds) {
  LockWaitResult waited = WaitForLock(p.fs, p.clock, file, seconds);
  if (waited.TimedOut())
    throw ToolFailure{kExitTrouble, file + ": the lock " + waited.lockFile + " stayed held by another process for " +
                                        std::to_string(static_cast<long>(seconds)) +
                                        (seconds == 1 ? " second" : " seconds") + "; nothing changed"};
  if (!waited.status.Succeeded()) FailOn(waited.status, file);
  return std::move(waited.lock);
}

}  // namespace spelstak
