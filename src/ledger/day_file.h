// The day file SPELSTAK.DAY as values, for the sysop's tools: the date it
// covers and each play recorded on it, read by the door's field rules, and
// the line the door appends for one play.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spelstak {

struct DayPlays {
  std::string date;                // the first field: the day the file covers
  std::vector<std::string> plays;  // every later field, one play each (refused attempts too)
};

// The file read as CheckDailyLimit reads it; false when it holds no field at
// all (nothing but blanks and line ends), which the door cannot read.
bool ParseDayFile(std::string_view text, DayPlays* day);
// The line recording one play of `caller`, CR LF included.
std::string PlayLine(const std::string& caller);
// The whole file for `day`: its date line, then one play line each.
std::string DayFileText(const DayPlays& day);

}  // namespace spelstak
