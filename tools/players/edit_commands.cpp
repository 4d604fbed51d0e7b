#include "players/edit_commands.h"

#include <functional>

#include "common/tool_failure.h"
#include "common/tool_lock.h"
#include "ledger/day_file.h"
#include "ledger/ledger_keys.h"
#include "ledger/name_lock.h"
#include "ledger/players_file.h"
#include "ledger/standings.h"
#include "players/data_directory.h"
#include "players/players_file_scan.h"
#include "players/report_commands.h"
#include "text/number_text.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

// Under the lock: the file as the door reads it now (refused when damaged),
// changed by `edit` (which may refuse: nothing is written), sorted as the
// door sorts it and rewritten in the door's format.
void ChangePlayersFile(ToolPlatform& p, const std::string& file, double lockWaitSeconds,
                       const std::function<void(PlayerTable&)>& edit) {
  auto lock = LockBeside(p, file, lockWaitSeconds);
  PlayerTable table = ReadablePlayers(p.fs, file);
  edit(table);
  SortPlayers(table);
  ReplaceToolFile(p, file, PlayersFileText(table));
}

// A door playing under `name` puts its own money in that row when its call
// ends (a caller new to the file joins it then), so a change to the row now
// would be undone or lost: refused until that call is over. Asked under the
// data directory's lock: a door that takes the name after this reads the
// file only once the change is written.
void RefuseWhilePlaying(ToolPlatform& p, const std::string& file, const std::string& name) {
  Status s;
  if (NamePlayingNow(p.fs, file, name, &s))
    Refuse(file + ": " + name + " is playing on a node now; try again when the call ends; nothing changed");
  if (!s.Succeeded()) FailOn(s, file);
}

// The first row the typed name stands for; refused when there is none.
int RowOf(const PlayerTable& table, const std::string& typed, const std::string& file) {
  const int row = FirstRowOf(table, typed);
  if (row == 0) Refuse(file + ": no player " + typed + "; nothing changed");
  return row;
}

std::string SetMoney(ToolPlatform& p, const PlayersOptions& o, const std::string& file) {
  // Money is single precision in the door; stored as its number text.
  const std::string money = NumberText(static_cast<double>(static_cast<float>(o.money)));
  std::string name;
  ChangePlayersFile(p, file, o.lockWaitSeconds, [&](PlayerTable& table) {
    PlayerRecord& row = table.rows[static_cast<size_t>(RowOf(table, o.operands[0], file))];
    RefuseWhilePlaying(p, file, row.name);
    row.money = money;
    name = row.name;
  });
  return file + ": " + name + " has $" + money;
}

std::string RemovePlayers(ToolPlatform& p, const PlayersOptions& o, const std::string& file) {
  ChangePlayersFile(p, file, o.lockWaitSeconds, [&](PlayerTable& table) {
    for (const std::string& typed : o.operands) RowOf(table, typed, file);
    std::vector<PlayerRecord> kept{PlayerRecord{}};
    for (int i = 1, held = table.RowsHeld(); i <= held; ++i) {
      const PlayerRecord& row = table.rows[static_cast<size_t>(i)];
      bool gone = false;
      for (const std::string& typed : o.operands) gone = gone || NameMatches(row.name, typed);
      if (gone) {
        RefuseWhilePlaying(p, file, row.name);
      } else {
        kept.push_back(row);
      }
    }
    table.rows = std::move(kept);
    table.playerCount = static_cast<int>(table.rows.size()) - 1;
  });
  const size_t n = o.operands.size();
  return file + ": " + std::to_string(n) + (n == 1 ? " player removed" : " players removed");
}

std::string RenamePlayer(ToolPlatform& p, const PlayersOptions& o, const std::string& file) {
  const std::string newName = LedgerNameOfUser(o.operands[1]);
  if (newName.empty())
    throw ToolFailure{kExitTrouble,
                      "NEW is no name once its control bytes and blanks are gone "
                      "(see spelstak-players --help)"};
  std::string oldName;
  ChangePlayersFile(p, file, o.lockWaitSeconds, [&](PlayerTable& table) {
    PlayerRecord& row = table.rows[static_cast<size_t>(RowOf(table, o.operands[0], file))];
    if (FindPlayer(table, newName) != 0) Refuse(file + ": " + newName + " is already there; nothing changed");
    RefuseWhilePlaying(p, file, row.name);
    RefuseWhilePlaying(p, file, newName);
    oldName = row.name;
    row.name = newName;
  });
  return file + ": " + oldName + " is now " + newName;
}

// The reset, and one row dated today: a count of 0 would have the next call
// seed the file again (losing the honours), and a row of an earlier month
// would have it reset again.
std::string StartNewMonth(ToolPlatform& p, const PlayersOptions& o, const std::string& file) {
  const std::string today = TodayText(p);
  PlayerRecord champion;
  ChangePlayersFile(p, file, o.lockWaitSeconds, [&](PlayerTable& table) {
    if (table.RowsHeld() == 0) Refuse(file + ": no player to crown; nothing changed");
    for (int i = 1, held = table.RowsHeld(); i <= held; ++i)
      RefuseWhilePlaying(p, file, table.rows[static_cast<size_t>(i)].name);
    ResetStandings(table);
    champion = table.lastChampion;
    table.rows = {PlayerRecord{}, PlayerRecord{"Sysop", "2500", today}};
    table.playerCount = 1;
  });
  return file + ": a new month: " + champion.name + " ($" + Trim(champion.money) + ") is last month's champion";
}

std::string Forgive(ToolPlatform& p, const PlayersOptions& o) {
  const std::string file = InDataDirectory(o.dir, kDayFileName);
  const std::string& typed = o.operands[0];
  auto lock = LockBeside(p, file, o.lockWaitSeconds);
  bool exists = true;
  DayPlays day = ReadDayFile(p, file, true, &exists);
  const std::string today = TodayText(p);
  if (day.date != today && !day.date.empty())
    Refuse(file + ": covers " + day.date + ", not today (" + today + "): " + typed + " has no play today");
  const size_t before = day.plays.size();
  std::erase_if(day.plays, [&](const std::string& play) { return NameMatches(play, typed); });
  const size_t gone = before - day.plays.size();
  if (gone == 0) Refuse(file + ": " + typed + " has no play today; nothing changed");
  ReplaceToolFile(p, file, DayFileText(day));
  return file + ": " + std::to_string(gone) + (gone == 1 ? " play of " : " plays of ") + typed + " taken out";
}

}  // namespace

std::string EditPlayers(ToolPlatform& p, const PlayersOptions& o) {
  const std::string file = InDataDirectory(o.dir, kPlayersFileName);
  if (o.command == "set") return SetMoney(p, o, file);
  if (o.command == "remove") return RemovePlayers(p, o, file);
  if (o.command == "rename") return RenamePlayer(p, o, file);
  if (o.command == "new-month") return StartNewMonth(p, o, file);
  return Forgive(p, o);
}

}  // namespace spelstak
