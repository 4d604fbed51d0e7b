// The command line of spelstak-setup: DATA_DIR and its options, checked
// before anything is made.
#pragma once

#include <string>
#include <vector>

namespace spelstak {

struct SetupOptions {
  bool help = false;
  bool version = false;
  std::string dataDir;
  std::string user;  // empty: the user the tool runs as
  int nodes = 1;
  std::string bbsName = "My Board";
  std::string sysopFirst = "John";
  std::string sysopLast = "Smith";
  std::string minutes = "60";
  std::string limit = "U";  // plays a day, or U for no limit
  bool force = false;
};

// The options, or a ToolFailure (exit 2) naming the argument at fault.
SetupOptions ParseSetupCommandLine(const std::vector<std::string>& args);

std::string SetupUsage();

}  // namespace spelstak
