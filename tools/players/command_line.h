// The players tool's command line: the data directory, the command with its
// names, and the options, each checked for the command it goes with.
#pragma once

#include <string>
#include <vector>

namespace spelstak {

struct PlayersOptions {
  std::string dir = ".";              // -d DIR: where the door's data files are
  std::string command;                // list, show, set, ... (empty with --help/--version)
  std::vector<std::string> operands;  // the names (and money) the command takes
  double money = 0;                   // set: the new money, already read as a number
  bool all = false;                   // list --all: the rows past the count too
  bool tsv = false;                   // tab-separated output
  double lockWaitSeconds = 10;        // --wait SECONDS
  bool help = false;
  bool version = false;
};

// Throws ToolFailure (exit 2) for an unknown command or option, a missing or
// malformed value, a MONEY that is not a number, the wrong number of names,
// or an option the command does not take.
PlayersOptions ParsePlayersCommandLine(const std::vector<std::string>& args);

// The --help text.
const char* PlayersUsage();

}  // namespace spelstak
