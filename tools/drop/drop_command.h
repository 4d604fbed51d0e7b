// spelstak-drop's command line: FORMAT SOURCE OUT [--alias], --help and
// --version. SOURCE, a regular file of at most 64 KB, is read whole and
// mapped before anything is written; OUT, missing or a regular file (a link
// to one is rewritten where it points), is then replaced atomically (a
// temporary in its directory, renamed), so a door starting on another node
// reads the old file or the new one, never half of one. Any failure (an
// allocation failure too) is one line on `err` and exit status 2, OUT
// untouched.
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
