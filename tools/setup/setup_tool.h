// spelstak-setup: a new data directory with the demo words, the sysop's
// local game and the nodes' configuration files, for the board's user.
#pragma once

#include <string>
#include <vector>

namespace spelstak {

// Runs the command line `args`; what it made to *out, its one error line to
// *err; the exit status (0 done, 2 trouble).
int RunSetupTool(const std::vector<std::string>& args, std::string* out, std::string* err);

}  // namespace spelstak
