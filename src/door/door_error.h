// The door's thrown values and its exit statuses. DoorError carries a failed
// file or serial operation to the error trap; CallEnds is a forced end (idle
// time-out, time limit, lost carrier or a local call told to stop) that
// unwinds the screen in progress so the call can be finished in one place;
// DoorClosed ends the run from CloseDoor. All three are caught in RunDoor.
// Nothing else is thrown past a subsystem.
#pragma once

#include <string>

#include "platform/status.h"

namespace spelstak {

// Exit statuses of the process.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitFailure = 1;         // after the error trap
inline constexpr int kExitUnsupportedBbs = 2;  // the configured BBS type is refused

// The error numbers the door raises. The trap adds a message of its own for
// 53, 57, 64 and 70; the others get only its general lines.
enum ErrorNumber {
  kErrEmptySysopName = 5,  // a sysop name line of the configuration is empty
  kErrOutOfMemory = 7,     // an allocation failed (a huge file read whole)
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
  // What failed, the file or device, and why, in words for the sysop's error
  // log ("cannot open /bbs/node1/SFDOORS.DAT: No such file or directory").
  std::string detail = {};
  // The failure ends a call whose caller has hung up (or that a hang-up
  // signal ends) and keeps what the call would have saved from its file: the
  // trap logs it even when disarmed, shows nothing, and the call closes as
  // after a lost carrier.
  bool afterHangUp = false;
};

// Whatever the cause, a forced end is finished the same way (FinishCall): the
// cause has shown its lines and written its log line before the throw.
struct CallEnds {};

struct DoorClosed {
  int exitStatus = 0;
};

// The error number of a failed file operation (ENOENT 53, EACCES/EPERM/EROFS
// 70, ENOSPC 61, ENAMETOOLONG 64, otherwise 75).
int FileErrorNumber(const Status& status);

// Throws DoorError with FileErrorNumber(status) when the status failed, its
// detail the failed operation, path and the system's reason.
void RaiseIfFailed(const Status& status);

// Error 62 for the data file `file`: cut short, or not the records its
// count says.
DoorError PastEndOf(const std::string& file);

}  // namespace spelstak
