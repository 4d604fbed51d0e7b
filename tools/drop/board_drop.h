// The drop files that boards run today write, read into what the door's own
// drop file holds. Each format's lines as it numbers them:
//   doorsys  DOOR.SYS (52 lines; older boards write 31 or fewer, any file
//            reaching line 20 is read): 1 "COMn:" ("COM0:" the console),
//            2 speed, 10 full name, 15 security level, 19 minutes left,
//            20 "GR" or "RIP" for ANSI, 36 the handle.
//   door32   DOOR32.SYS: 1 comm type (0 local, 1 serial, 2 telnet), 3 speed,
//            6 real name, 7 handle, 8 security level, 9 minutes left,
//            10 emulation (1 and above are ANSI).
//   dorinfo  DORINFOn.DEF: 4 "COMn" ("COM0" the console), 5 "2400 BAUD,N,8,1"
//            (speed 0 a remote caller's unknown speed), 7 and 8 first and
//            last name, 10 graphics (0 none, 1 or 2 ANSI), 11 security
//            level, 12 minutes left.
//   chain    CHAIN.TXT: 2 handle, 3 real name, 11 security level, 14 ANSI (1),
//            16 seconds left (whole minutes, floored), 21 "KB" for the
//            console or the speed, 22 COM port.
// With `alias` the handle is taken in place of the real name, unless the file
// has none (or an empty one); either is cut to the door's longest name
// (text/caller_name.h). Lines are read from the first up, so a file too
// short is reported at the first line it lacks.
#pragma once

#include <optional>
#include <string>

#include "drop/caller_drop.h"
#include "drop/drop_source.h"

namespace spelstak::drop {

enum class DropFormat { kDoorSys, kDoor32, kDorInfo, kChain };

// The format a command-line name gives, in any letter case.
std::optional<DropFormat> DropFormatNamed(const std::string& name);

// The caller's drop as `source` in `format` gives it (throws DropProblem).
CallerDrop ReadBoardDrop(DropFormat format, const DropSource& source, bool alias);

}  // namespace spelstak::drop
