// What spelstak-setup makes, as data: the directories and the files with
// their bytes, worked out from the options alone (nothing is touched here).
#pragma once

#include <string>
#include <vector>

#include "setup/setup_options.h"

namespace spelstak {

struct PlannedFile {
  std::string path;
  std::string contents;
};

struct SetupPlan {
  std::string dataDir;                   // absolute
  std::vector<std::string> directories;  // the data directory first, then nodes/ and each node
  std::vector<PlannedFile> files;
};

// The data directory `dataDir` (absolute) as the options ask for it.
SetupPlan PlanDataDirectory(const SetupOptions& o, const std::string& dataDir);

// A door configuration file: its first line, the board, the sysop, the drop
// file `dropFile`, the minutes, no bulletins, the daily limit; CR LF lines.
std::string ConfigurationText(const SetupOptions& o, const std::string& firstLine, const std::string& dropFile);

// The files in `dataDir` the door rewrites during a call with these options
// (the players and words files, the day file when there is a daily limit).
std::vector<std::string> FilesTheDoorRewrites(const SetupOptions& o, const std::string& dataDir);

}  // namespace spelstak
