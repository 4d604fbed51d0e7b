// What the bridge carries from a board's drop file into the door's own: the
// caller's name, the line (console or a COM port at a speed), the minutes
// left, ANSI or plain, and the security level; and the one way that is
// written as the door reads it.
#pragma once

#include <string>

namespace spelstak::drop {

struct CallerDrop {
  std::string name;        // as the board wrote it, trimmed, cut to the door's longest name
  bool atConsole = false;  // a call at the board's own console: no port opened
  long speed = 0;          // bits per second of a remote call; 0 when none is given
  long port = 0;           // COM port of a remote call; 0 when none is given
  long minutesLeft = 0;
  bool ansi = false;
  std::string securityLevel;
};

// The door's drop file: 11 lines, each ending CR LF: line 2 the name, 5 the
// speed ("0" at the console), 6 the COM port, 7 the minutes left, 10 "TRUE"
// or "FALSE" for ANSI, 11 the security level; the other lines empty. A remote
// call without a speed is written at 38400 and one without a port on COM 1,
// so the door never takes a telnet caller for one at the console.
std::string DoorDropText(const CallerDrop& drop);

}  // namespace spelstak::drop
