/*
 * Finds the door's data files for the other commands and reads or replaces them whole, turning a
 * failed replacement or an undated day file into a tool failure that names the file. It takes no
 * lock itself, so a caller that reads, changes and rewrites must hold one throughout.
 */
#include "players/data_directory.h"

#include <cerrno>

#include "common/tool_failure.h"
#include "common/tool_input_file.h"
#include "door/data_files.h"
#include "text/date_text.h"

namespace spelstak {

std::string InDataDirectory(const std::string& dir, const std::string& name) {
  // With dir "bbs" or "bbs/", SPELSTAK.DAY becomes "bbs/SPELSTAK.DAY"; with "." it stays bare.
  if (dir == "." || (!name.empty() && name[0] == '/')) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string ReadToolFile(FileSystem& fs, const std::string& file) {
  return ReadToolFileWithin(fs, file, kLargestDataFile);
}

std::string ReadToolFileIfAny(FileSystem& fs, const std::string& file, bool* exists) {
  return ReadToolFileWithin(fs, file, kLargestDataFile, exists);
}

void ReplaceToolFile(ToolPlatform& p, const std::string& file, const std::string& contents) {
  Status s = p.fs.ReplaceAtomically(file, contents);
  if (!s.Succeeded()) FailOn(s, file);
}

DayPlays ReadDayFile(ToolPlatform& p, const std::string& file, bool required, bool* exists) {
  const std::string text = required ? ReadToolFile(p.fs, file) : ReadToolFileIfAny(p.fs, file, exists);
  // A required file that is missing has already thrown, so reaching this line means it was there.
  if (required) *exists = true;
  DayPlays day;
  // An empty file is a day not begun, as the door takes it.
  if (!text.empty() && !ParseDayFile(text, &day))
    throw ToolFailure{kExitTrouble, file + ": holds no date: the door stops with error 62"};
  return day;
}

std::string TodayText(ToolPlatform& p) { return DateText(p.clock.Wall()); }

}  // namespace spelstak
