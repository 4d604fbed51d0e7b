/*
 * Converts between the day file's text and DayPlays, with PlayLine giving each name its form on
 * disk.
 */
#include "ledger/day_file.h"

#include "text/field_reader.h"
#include "text/field_writer.h"

namespace spelstak {

bool ParseDayFile(std::string_view text, DayPlays* day) {
  FieldReader reader(text);
  *day = DayPlays{};
  if (!reader.NextField(&day->date)) return false;
  std::string field;
  while (reader.NextField(&field)) day->plays.push_back(field);
  return true;
}

// Marked as ending its line, an empty name is written quoted and so still reads back as a play.
std::string PlayLine(const std::string& caller) { return FieldText(caller, /*endsLine=*/true) + "\r\n"; }

std::string DayFileText(const DayPlays& day) {
  std::string text = day.date + "\r\n";
  for (const std::string& play : day.plays) text += PlayLine(play);
  return text;
}

}  // namespace spelstak
