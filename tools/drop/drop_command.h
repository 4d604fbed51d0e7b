// spelstak-drop's command line: FORMAT SOURCE OUT [--alias], --help and
// --version. SOURCE is read whole and mapped before anything is written; OUT
// is then replaced atomically (a temporary in its directory, renamed), so a
// door starting on another node reads the old file or the new one, never half
// of one. Any failure is one line on `err` and exit status 2, OUT untouched.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace spelstak::drop {

inline constexpr int kDropExitOk = 0;
inline constexpr int kDropExitFailure = 2;

// Runs the command on `args` (without the program name); the exit status.
int RunDropCommand(const std::vector<std::string>& args, FileSystem& fs, std::ostream& out, std::ostream& err);

}  // namespace spelstak::drop
