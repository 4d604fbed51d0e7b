// The door's two thrown values. DoorError carries a failed file or serial
// operation to the error trap (its number and location); DoorClosed ends the
// run from CloseDoor and is caught in main. Nothing else is thrown past a
// subsystem.
#pragma once

#include "platform/status.h"

namespace spelstak {

// The error numbers the door raises. The trap adds a message of its own for
// 53, 57, 64 and 70; the others get only its general lines.
enum ErrorNumber {
  kErrEmptySysopName = 5,  // a sysop name line of the configuration is empty
  kErrFileNotFound = 53,
  kErrDeviceIO = 57,
  kErrDiskFull = 61,
  kErrPastEndOfFile = 62,
  kErrBadFileName = 64,
  kErrPermissionDenied = 70,
  kErrPathFileAccess = 75,
};

struct DoorError {
  int number = 0;
  int location = 0;
};

struct DoorClosed {
  int exitStatus = 0;
};

// The error number of a failed file operation (ENOENT 53, EACCES/EPERM/EROFS
// 70, ENOSPC 61, ENAMETOOLONG 64, otherwise 75).
int FileErrorNumber(const Status& status);

// Throws DoorError with FileErrorNumber(status) when the status failed.
void RaiseIfFailed(const Status& status, int location = 0);

}  // namespace spelstak
