/*
 * Turns failed file operations into DoorErrors: RaiseIfFailed throws one numbered by
 * FileErrorNumber, while PastEndOf only builds its error and leaves the throw to its caller.
 */
#include "door/door_error.h"

namespace spelstak {

int FileErrorNumber(const Status& status) {
  switch (status.err) {
    case ENOENT: return kErrFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kErrPermissionDenied;
    case ENOSPC:
    case EDQUOT: return kErrDiskFull;
    case ENAMETOOLONG: return kErrBadFileName;
    // Success is not ruled out here; RaiseIfFailed tests for it first.
    default: return kErrPathFileAccess;
  }
}

void RaiseIfFailed(const Status& status) {
  if (!status.Succeeded()) throw DoorError{FileErrorNumber(status), status.ToString()};
}

DoorError PastEndOf(const std::string& file) {
  return DoorError{kErrPastEndOfFile,
                   "cannot read " + file + ": damaged (cut short, or not the records its count says)"};
}

}  // namespace spelstak
