/*
 * Splits the players file's text into a count and fields that each remember their line, groups the
 * fields into rows, and judges whether the door could load the result. Scanning comes first and
 * never fails: what is wrong is kept in the scan for the later steps to put into words. Listing
 * works from the scan itself, while commands that need the door's table get it only after the same
 * scan shows no damage.
 */
#include "players/players_file_scan.h"

#include <algorithm>
#include <map>

#include "common/tool_failure.h"
#include "door/door_error.h"
#include "ledger/players_file.h"
#include "ledger/standings.h"
#include "players/data_directory.h"
#include "text/field_reader.h"
#include "text/number_text.h"
#include "text/numeric_value.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

// The best score and last month's champion, three fields each, stand before the rows, so the first
// row starts at field index 6.
constexpr int kHonourFields = 6;
constexpr long kMostRows = 1000000000;

// Counts lines (CR LF, LF or CR each end one) up to an offset, moving on only.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  int LineAt(size_t offset) {
    for (; at_ < offset && at_ < text_.size(); ++at_)
      if (text_[at_] == '\n' || (text_[at_] == '\r' && (at_ + 1 >= text_.size() || text_[at_ + 1] != '\n'))) ++line_;
    return line_;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
};

std::string RowsText(size_t n) { return std::to_string(n) + (n == 1 ? " row" : " rows"); }

// Compares the rows the count asks for with the rows that are whole. Only the last row can be
// incomplete, because rows are cut three fields at a time. With a count of 3 and seven row fields,
// two rows are whole, so both the count and the incomplete end are reported; with a count of 2
// only the incomplete end is.
void CountProblems(const PlayersScan& scan, const std::vector<ScannedRow>& rows, std::vector<PlayersProblem>* out) {
  const size_t read = RowsTheDoorReads(scan);
  size_t whole = 0;
  for (const ScannedRow& r : rows) whole += r.fields == 3 ? 1u : 0u;
  const std::string says = Trim(NumberText(scan.count));
  if (read > whole)
    out->push_back(
        {scan.countLine,
         "the count says " + says + " but the file holds " + RowsText(whole) + ": the door stops with error 62", true});
  else if (read < whole)
    out->push_back({rows[read].line,
                    "rows past the count (it says " + says + ", the file holds " + RowsText(whole) +
                        "): the door stops with error 62",
                    true});
  if (!rows.empty() && rows.back().fields < 3)
    out->push_back({rows.back().line,
                    "an incomplete row at the end (" + std::to_string(rows.back().fields) +
                        " of its 3 fields): the door stops with error 62",
                    true});
  // Not damaging: the file still loads, so a count of 0 with no rows is a warning and does not
  // stop other commands.
  if (read == 0 && whole == 0)
    out->push_back({scan.countLine,
                    "the count is 0: the next call seeds the file again and loses the best score "
                    "ever and last month's champion",
                    false});
}

std::map<int, int> FieldsOnEachLine(const PlayersScan& scan) {
  std::map<int, int> fieldsOnLine;
  for (const ScannedField& f : scan.fields) ++fieldsOnLine[f.line];
  return fieldsOnLine;
}

// Every line after the count's must hold one record: a field more or less
// shifts every field after it into the wrong place.
void LayoutProblems(const PlayersScan& scan, std::vector<PlayersProblem>* out) {
  // The map runs in line order, so problems come out from the top of the file down. Blank lines
  // have no entry and pass. The count is not among the fields, so an entry for its line means
  // something follows it there.
  for (const auto& [line, n] : FieldsOnEachLine(scan)) {
    if (line == scan.countLine)
      out->push_back({line, "the count line holds more than the count", true});
    else if (n != 3)
      out->push_back({line,
                      std::to_string(n) + (n == 1 ? " field" : " fields") +
                          " on the line, not the 3 of a record (name, money, date)",
                      true});
  }
}

// The rows that stand one to a line as written; past a line that does not
// hold one record the fields are shifted, and what reads as a row there is
// no player's (LayoutProblems has said so).
void RowProblems(const PlayersScan& scan, const std::vector<ScannedRow>& rows, std::vector<PlayersProblem>* out) {
  std::map<int, int> fieldsOnLine = FieldsOnEachLine(scan);
  std::map<std::string, int> firstLineOf;
  const size_t read = RowsTheDoorReads(scan);
  // Rows past the count are left out, as the door does not read them.
  for (size_t i = 0; i < rows.size() && i < read; ++i) {
    const ScannedRow& r = rows[i];
    if (r.fields < 3 || r.line != r.lastLine || fieldsOnLine[r.line] != 3) continue;
    if (!DateNamesAMonth(r.record.date))
      out->push_back(
          {r.line,
           "the date \"" + r.record.date + "\" of " + r.record.name + " names no month: the month test passes it over",
           false});
    // The first line a name stood on is kept, so a third row of that name also points to the
    // first. Names are compared exactly as stored.
    auto [at, isNew] = firstLineOf.emplace(r.record.name, r.line);
    if (!isNew)
      out->push_back(
          {r.line,
           r.record.name + " stands on line " + std::to_string(at->second) + " too: the door finds only that row",
           false});
  }
}

}  // namespace

PlayersScan ScanPlayersFile(std::string_view text) {
  PlayersScan scan;
  scan.empty = text.empty();
  FieldReader reader(text);
  LineCounter lines(reader.Text());
  const size_t nul = reader.Text().find('\0');
  // This takes a counter of its own: one that had moved on to a late NUL could not go back to give
  // the count's line.
  if (nul != std::string_view::npos) scan.nulLine = LineCounter(reader.Text()).LineAt(nul);
  scan.countLine = lines.LineAt(reader.NextFieldOffset());
  scan.hasCount = reader.NextNumber(&scan.count, &scan.countIsNumber);
  // The honours and rows follow the count, so without one there is nothing more to collect.
  if (!scan.hasCount) return scan;
  for (;;) {
    // The line is taken before the field is read, since reading moves the reader on to the next
    // one.
    const int line = lines.LineAt(reader.NextFieldOffset());
    ScannedField f;
    if (!reader.NextField(&f.text)) break;
    f.line = line;
    scan.fields.push_back(std::move(f));
  }
  return scan;
}

// Record 0 takes fields 0 to 2 and record 1 takes fields 3 to 5. Parts the file does not hold keep
// their defaults, so a short file can still be listed.
PlayerRecord HonourRecord(const PlayersScan& scan, int which) {
  PlayerRecord r;
  std::string* parts[] = {&r.name, &r.money, &r.date};
  for (size_t i = 0; i < 3; ++i) {
    const size_t at = static_cast<size_t>(which) * 3 + i;
    if (at < scan.fields.size()) *parts[i] = scan.fields[at].text;
  }
  return r;
}

std::vector<ScannedRow> ScannedRows(const PlayersScan& scan) {
  std::vector<ScannedRow> rows;
  // With eight fields in all, one row starts at index 6 and holds two: its name and money are set,
  // its date keeps the default, and its last line is that of field 7.
  for (size_t at = kHonourFields; at < scan.fields.size(); at += 3) {
    ScannedRow row;
    row.line = scan.fields[at].line;
    row.record.name = scan.fields[at].text;
    row.fields = static_cast<int>(std::min<size_t>(3, scan.fields.size() - at));
    if (row.fields > 1) row.record.money = scan.fields[at + 1].text;
    if (row.fields > 2) row.record.date = scan.fields[at + 2].text;
    row.lastLine = scan.fields[at + static_cast<size_t>(row.fields) - 1].line;
    rows.push_back(std::move(row));
  }
  return rows;
}

// The clamp comes before the cast, so a negative count means no rows instead of wrapping to a huge
// number.
size_t RowsTheDoorReads(const PlayersScan& scan) { return static_cast<size_t>(ClampedWhole(scan.count, 0, kMostRows)); }

std::string WhyUnreadable(const PlayersScan& scan) {
  // The order matters: an empty file has no count either, so it is tested before the missing count
  // to get its own message.
  if (scan.nulLine) return "line " + std::to_string(scan.nulLine) + " holds a NUL byte: not a text file";
  if (scan.empty) return "the file is empty: the next call seeds it";
  if (!scan.hasCount) return "the file holds no count, only blanks and line ends: the door stops with error 62";
  return "";
}

// Meant for a scan that WhyUnreadable passes. A count that is no number, or fewer than six honour
// fields, ends the checks at once, because rows could not be told apart after that.
std::vector<PlayersProblem> PlayersFileProblems(const PlayersScan& scan) {
  std::vector<PlayersProblem> out;
  if (!scan.countIsNumber) {
    out.push_back({scan.countLine, "the first line holds no count: the door stops with error 62", true});
    return out;
  }
  if (scan.fields.size() < kHonourFields) {
    out.push_back({scan.fields.empty() ? scan.countLine : scan.fields.back().line,
                   "the best score ever and last month's champion take 6 fields, the file holds " +
                       std::to_string(scan.fields.size()) + ": the door stops with error 62",
                   true});
    return out;
  }
  const std::vector<ScannedRow> rows = ScannedRows(scan);
  CountProblems(scan, rows, &out);
  LayoutProblems(scan, &out);
  RowProblems(scan, rows, &out);
  return out;
}

// Warnings are passed over, so a repeated name or a date without a month does not keep the file
// from being changed.
std::string WhyDamaged(const PlayersScan& scan) {
  std::string why = WhyUnreadable(scan);
  if (!why.empty()) return why;
  for (const PlayersProblem& problem : PlayersFileProblems(scan))
    if (problem.damaging) return "line " + std::to_string(problem.line) + ": " + problem.what;
  return "";
}

// The scan and the table come from the same text, so what was checked is what is loaded. A caller
// that will rewrite the file must take the lock before this read.
PlayerTable ReadablePlayers(FileSystem& fs, const std::string& file) {
  const std::string text = ReadToolFile(fs, file);
  const std::string why = WhyDamaged(ScanPlayersFile(text));
  if (!why.empty()) throw ToolFailure{kExitTrouble, file + ": " + why + " (run spelstak-players check)"};
  try {
    return ParsePlayersFile(text);
  } catch (const DoorError&) {
    // The parser has the last word: what it refuses after a clean scan becomes an ordinary tool
    // failure too.
    throw ToolFailure{kExitTrouble, file + ": the door cannot read it (run spelstak-players check)"};
  }
}

}  // namespace spelstak
