/*
 * Answers list, show and plays without changing a file, as aligned text for people or
 * tab-separated lines for scripts. List works from the scan, so it can show rows the door would
 * not load; show works from the door's own table and adds today's plays from the day file. The
 * name matching here also serves the edit commands, so a typed name finds the same player in both.
 */
#include "players/report_commands.h"

#include <map>
#include <vector>

#include "common/tool_failure.h"
#include "ledger/ledger_keys.h"
#include "players/data_directory.h"
#include "players/players_file_scan.h"

namespace spelstak {

namespace {

constexpr size_t kNameWidth = 25;  // as the standings screen
constexpr size_t kMoneyWidth = 14;

// Longer text is not cut: the later columns move right, and the two blanks still part them.
std::string PaddedTo(const std::string& text, size_t width) {
  return text + std::string(text.size() < width ? width - text.size() : 0, ' ') + "  ";
}

std::string RightAligned(const std::string& text, size_t width) {
  return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

std::string Line(const PlayersOptions& o, const std::string& first, const PlayerRecord& r, size_t firstWidth) {
  if (o.tsv) return first + "\t" + r.name + "\t" + r.money + "\t" + r.date + "\n";
  return PaddedTo(first, firstWidth) + PaddedTo(r.name, kNameWidth) + PaddedTo(r.money, kMoneyWidth) + r.date + "\n";
}

std::string Rows(const PlayersOptions& o, const std::vector<ScannedRow>& rows, size_t read) {
  std::string out = o.tsv ? "" : "\n" + Line(o, "  pos", {"name", "money", "last played"}, 5);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i == read && !o.tsv) out += "rows past the count (the door does not read them):\n";
    // With two rows read out of three, the text list numbers the last one 3 under its own heading.
    // Tab-separated output has no heading line, so the position itself says "past".
    const std::string position = i < read ? std::to_string(i + 1) : o.tsv ? "past" : std::to_string(i + 1);
    out += Line(o, o.tsv ? position : RightAligned(position, 5), rows[i].record, 5);
  }
  return out;
}

std::string PlaysText(size_t n) { return std::to_string(n) + (n == 1 ? " play" : " plays"); }

}  // namespace

// The name as typed is tried first, so a row whose stored name is not in the ledger's form can
// still be reached.
bool NameMatches(const std::string& stored, const std::string& typed) {
  return stored == typed || stored == LedgerNameOfUser(typed);
}

// Rows count from 1, as slot 0 holds no player; that leaves 0 free to mean not found.
int FirstRowOf(const PlayerTable& table, const std::string& typed) {
  for (int i = 1, held = table.RowsHeld(); i <= held; ++i)
    if (NameMatches(table.rows[static_cast<size_t>(i)].name, typed)) return i;
  return 0;
}

std::string ListPlayers(ToolPlatform& p, const PlayersOptions& o) {
  const std::string file = InDataDirectory(o.dir, kPlayersFileName);
  const PlayersScan scan = ScanPlayersFile(ReadToolFile(p.fs, file));
  // --all shows what a damaged file holds; the plain list only what the door reads.
  const std::string why = o.all ? WhyUnreadable(scan) : WhyDamaged(scan);
  if (!why.empty()) throw ToolFailure{kExitTrouble, file + ": " + why + (o.all ? "" : " (run spelstak-players check)")};
  const size_t read = RowsTheDoorReads(scan);
  std::vector<ScannedRow> rows = ScannedRows(scan);
  if (!o.all && rows.size() > read) rows.resize(read);
  // 22 is the length of "last month's champion:", the longer label, so both honour lines align.
  // Tab-separated lines ignore the width.
  const size_t width = o.tsv ? 0 : 22;
  return Line(o, o.tsv ? "best" : "best score ever:", HonourRecord(scan, 0), width) +
         Line(o, o.tsv ? "champion" : "last month's champion:", HonourRecord(scan, 1), width) + Rows(o, rows, read);
}

std::string ShowPlayer(ToolPlatform& p, const PlayersOptions& o) {
  const std::string file = InDataDirectory(o.dir, kPlayersFileName);
  const PlayerTable table = ReadablePlayers(p.fs, file);
  const std::string& typed = o.operands[0];
  const int row = FirstRowOf(table, typed);
  if (row == 0) Refuse(file + ": no player " + typed);
  const PlayerRecord& r = table.rows[static_cast<size_t>(row)];
  bool dayFileThere = false;
  // The day file is optional here: without one the player has 0 plays, and the text form says that
  // the file is missing.
  const DayPlays day = ReadDayFile(p, InDataDirectory(o.dir, kDayFileName), false, &dayFileThere);
  size_t plays = 0;
  // Plays under another date are not today's and leave the count at 0. They are compared with the
  // stored name, since the typed one has already been resolved to a row.
  if (day.date == TodayText(p))
    for (const std::string& play : day.plays) plays += play == r.name ? 1u : 0u;
  const std::string position = std::to_string(row) + " of " + std::to_string(table.playerCount);
  if (o.tsv)
    return r.name + "\t" + std::to_string(row) + "\t" + r.money + "\t" + r.date + "\t" + std::to_string(plays) + "\n";
  return "name:         " + r.name + "\nposition:     " + position + "\nmoney:        " + r.money +
         "\nlast played:  " + r.date + "\nplays today:  " + std::to_string(plays) +
         (dayFileThere ? "" : " (no day file)") + "\n";
}

std::string ShowPlays(ToolPlatform& p, const PlayersOptions& o) {
  const std::string file = InDataDirectory(o.dir, kDayFileName);
  bool exists = true;
  const DayPlays day = ReadDayFile(p, file, true, &exists);
  const std::string today = TodayText(p);
  std::vector<std::string> order;
  std::map<std::string, size_t> counts;
  // The names are kept in order of first play, which the map alone would lose by sorting them.
  // Plays A, B, A give "A: 2 plays today", then "B: 1 play today".
  if (day.date == today)
    for (const std::string& play : day.plays)
      if (o.operands.empty() || NameMatches(play, o.operands[0]))
        if (counts[play]++ == 0) order.push_back(play);
  std::string out;
  if (!o.tsv && day.date != today && !day.date.empty())
    out += file + ": covers " + day.date + ", not today (" + today + ")\n";
  // A name asked for gets an answer even without plays; in tab-separated form that is the typed
  // name with 0.
  if (!o.operands.empty() && order.empty())
    return out + (o.tsv ? o.operands[0] + "\t0\n" : o.operands[0] + ": no play today\n");
  for (const std::string& name : order)
    out +=
        o.tsv ? name + "\t" + std::to_string(counts[name]) + "\n" : name + ": " + PlaysText(counts[name]) + " today\n";
  // Reached with nothing to list only when no name was given; tab-separated output then stays
  // empty.
  if (order.empty() && !o.tsv) out += "no play today\n";
  return out;
}

}  // namespace spelstak
