// The door's data files in the data directory the tool is given, and the one
// way the tool reads, locks and rewrites them: as the door does, under the
// directory's lock (SPELSTAK.LCK where the file really is), waited for no
// longer than asked, each rewrite atomic.
#pragma once

#include <memory>
#include <string>

#include "common/tool_platform.h"
#include "ledger/day_file.h"

namespace spelstak {

inline constexpr char kPlayersFileName[] = "SPELSTAK.PLY";
inline constexpr char kDayFileName[] = "SPELSTAK.DAY";
inline constexpr char kConfigFileName[] = "SPELSTAK.cfg";

// `name` in the data directory `dir`, as the door running there finds it: an
// absolute name stays as it is.
std::string InDataDirectory(const std::string& dir, const std::string& name);

// The largest players, day or configuration file the tool reads: far past any
// board's (a million players), small enough to hold whole.
inline constexpr size_t kLargestDataFile = size_t{64} * 1024 * 1024;

// The whole file, a regular one of at most kLargestDataFile bytes; ToolFailure
// (exit 2) naming it when it cannot be read or is not such a file.
std::string ReadToolFile(FileSystem& fs, const std::string& file);
// The same, or "" with *exists false when there is no such file.
std::string ReadToolFileIfAny(FileSystem& fs, const std::string& file, bool* exists);

// Replaces the file atomically: the old file stays whole when this fails (ToolFailure).
void ReplaceToolFile(ToolPlatform& p, const std::string& file, const std::string& contents);

// The day file read as the door reads it; a missing one is no play at all
// (*exists false) or, when `required`, ToolFailure; an empty one holds no
// date and no play. One the door cannot read (blanks and line ends alone)
// is ToolFailure too.
DayPlays ReadDayFile(ToolPlatform& p, const std::string& file, bool required, bool* exists);

// Today's date as the door writes it (MM-DD-YYYY).
std::string TodayText(ToolPlatform& p);

}  // namespace spelstak
