// The error trap: the two general lines, the message of a known error
// number, the device-error retry (at most 9 per run), the error log line with
// its detail line, and the end of the call. Its messages are texts of their
// own, so a retried output is sent as it was.
#include "shell/error_trap.h"

#include <new>

#include "door/closing.h"
#include "door/data_files.h"
#include "door/output.h"
#include "text/date_text.h"
#include "text/number_text.h"

namespace spelstak {

namespace {

constexpr int kMaxDeviceRetries = 9;
constexpr int kErrorLine = 0;  // the line an error is reported at: the door numbers none

std::string LogLine(Call& call, const DoorError& error) {
  CivilTime now = call.platform.clock.Wall();
  return call.callState.title + " ERROR" + NumberText(error.number) + " at line" + NumberText(kErrorLine) + " on " +
         DateText(now) + " at " + TimeText(now) + "\r\n";
}

// The messages and the log line; true when a device error is to be retried.
bool ReportAndLog(Call& call, const DoorError& error) {
  TrapState& trap = call.trap;
  ShowWhiteLine(call, "Please notify SYSOP of Program failure in " + call.callState.title);
  // "Error " and " in line " each meet a number text's sign blank: two blanks.
  ShowWhiteLine(call, "Error " + NumberText(error.number) + " in line " + NumberText(kErrorLine));
  if (error.number == kErrDeviceIO) {
    ++trap.deviceErrorCount;
    ShowWhiteLine(call, "Device Error Correction Attempt #" + NumberText(trap.deviceErrorCount));
    if (trap.deviceErrorCount <= kMaxDeviceRetries) {
      FlushToCaller(call);  // the trap's lines leave before the retry, while it runs
      return true;
    }
    ShowWhiteLine(call, "I/O Error In Comm Port ");
  }
  if (error.number == kErrBadFileName) ShowWhiteLine(call, "Bad file name specified");
  if (error.number == kErrFileNotFound) ShowWhiteLine(call, "File not found");
  if (error.number == kErrPermissionDenied) ShowWhiteLine(call, "Permission denied");
  FlushToCaller(call);  // as each line was sent, before the log is written
  // The log line as always, and under it, indented, what failed and why.
  std::string lines = LogLine(call, error);
  if (!error.detail.empty()) lines += "  " + error.detail + "\r\n";
  AppendDataFile(call, call.files.baseName + ".ERR", lines);
  call.sysopNote = error.detail;
  return false;
}

// A failure after the caller hung up (what the call could not save): only
// the log line with its detail, armed or not, then the close of a lost
// carrier. A failure to log it ends the run at once.
[[noreturn]] void LogAfterHangUp(Call& call, const DoorError& error) {
  call.trap.running = true;
  try {
    AppendDataFile(call, call.files.baseName + ".ERR", LogLine(call, error) + "  " + error.detail + "\r\n");
  } catch (const DoorError&) {
    throw DoorClosed{kExitFailure};
  } catch (const std::bad_alloc&) {
    throw DoorClosed{kExitFailure};
  }
  call.sysopNote = error.detail;
  call.trap.running = false;
  call.trap.armed = false;
  CloseDoor(call, kExitNormal);
}

}  // namespace

void ErrorTrap(Call& call, const DoorError& error) {
  TrapState& trap = call.trap;
  if (error.afterHangUp && !trap.running) LogAfterHangUp(call, error);
  // Disarmed, or a failure inside the trap itself: end at once, silently.
  if (!trap.armed || trap.running) throw DoorClosed{kExitFailure};
  trap.running = true;
  bool retry = false;
  try {
    retry = ReportAndLog(call, error);
  } catch (const DoorError&) {
    throw DoorClosed{kExitFailure};
  } catch (const std::bad_alloc&) {
    throw DoorClosed{kExitFailure};
  }
  trap.running = false;
  if (retry) return;
  trap.armed = false;
  CloseDoor(call, kExitFailure);
}

}  // namespace spelstak
