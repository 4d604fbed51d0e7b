#include "ledger/players_file.h"

#include <algorithm>
#include <memory>

#include "door/data_files.h"
#include "door/door_error.h"
#include "ledger/daily_limit.h"
#include "ledger/ledger_keys.h"
#include "ledger/player_lookup.h"
#include "ledger/standings.h"
#include "text/field_reader.h"
#include "text/field_writer.h"
#include "text/number_text.h"
#include "text/numeric_value.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

constexpr int kZone = 14;
// A count no real file reaches; a larger one runs out of records long before.
constexpr long kMaxCount = 1000000000;
// The best score ever and last month's champion, three fields each.
constexpr int kHonourFields = 6;

// Reading past the end, or rows left after the count: either way the file
// does not hold what its count says, and a rewrite from what was read would
// lose rows, so it goes to the sysop as it is.
[[noreturn]] void RaiseDamaged() { throw DoorError{kErrPastEndOfFile}; }

// Runs `read` over the text of the players file `file`; a damaged file is
// raised naming the file, for the error log's detail line.
template <typename Read>
auto ReadingPlayersFile(const std::string& file, Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const DoorError& error) {
    if (error.number == kErrPastEndOfFile && error.detail.empty()) throw PastEndOf(file);
    throw;
  }
}

// Pads the line being built at the end of *text to the next print zone.
void PadToNextZone(std::string* text, size_t lineStart) {
  text->append(kZone - (text->size() - lineStart) % kZone, ' ');
}

// One record line, CR LF included, appended to *text.
void AppendRecordLine(std::string* text, const PlayerRecord& record) {
  const size_t lineStart = text->size();
  AppendFieldText(text, record.name);
  *text += ',';
  PadToNextZone(text, lineStart);
  AppendFieldText(text, record.money);
  *text += ',';
  PadToNextZone(text, lineStart);
  AppendFieldText(text, record.date, /*endsLine=*/true);
  *text += "\r\n";
}

int CountFrom(double value) { return static_cast<int>(ClampedWhole(value, 0, kMaxCount)); }

int ReadCount(FieldReader& reader) {
  double value = 0;
  if (!reader.NextNumber(&value)) RaiseDamaged();
  return CountFrom(value);
}

// Whether a player row follows the two honour records, whatever the count says.
bool HoldsPlayerRows(std::string_view text) {
  FieldReader reader(text);
  double count = 0;
  std::string field;
  if (!reader.NextNumber(&count)) return false;
  for (int i = 0; i < kHonourFields; ++i)
    if (!reader.NextField(&field)) return false;
  return !reader.AtEnd();
}

PlayerRecord ReadRecord(FieldReader& reader) {
  PlayerRecord r;
  if (!reader.NextField(&r.name) || !reader.NextField(&r.money) || !reader.NextField(&r.date)) RaiseDamaged();
  return r;
}

}  // namespace

std::string RecordLine(const PlayerRecord& record) {
  std::string line;
  AppendRecordLine(&line, record);
  return line;
}

std::string PlayersFileText(const PlayerTable& table) {
  std::string text = NumberText(table.playerCount) + " \r\n";
  AppendRecordLine(&text, table.bestEver);
  AppendRecordLine(&text, table.lastChampion);
  int held = table.RowsHeld();
  for (int i = 1; i <= table.playerCount; ++i)
    AppendRecordLine(&text, i <= held ? table.rows[static_cast<size_t>(i)] : PlayerRecord{});
  return text;
}

PlayerTable ParsePlayersFile(std::string_view text) {
  FieldReader reader(text);
  PlayerTable table;
  table.playerCount = ReadCount(reader);
  table.bestEver = ReadRecord(reader);
  table.lastChampion = ReadRecord(reader);
  // Rows are added as they are read, so a huge count fails at the real end
  // of the file instead of sizing the table first.
  for (int i = 1; i <= table.playerCount; ++i) table.Row(i) = ReadRecord(reader);
  if (!reader.AtEnd()) RaiseDamaged();
  return table;
}

void SortPlayers(PlayerTable& table) {
  const size_t held = static_cast<size_t>(table.RowsHeld());
  if (held < 2) return;
  // Each money text is read as a number once, not at every comparison.
  struct Key {
    double money;
    size_t row;
  };
  std::vector<Key> keys(held);
  for (size_t i = 0; i < held; ++i) keys[i] = Key{NumericValue(table.rows[i + 1].money), i + 1};
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.money > b.money; });
  std::vector<PlayerRecord> sorted;
  sorted.reserve(held);
  for (const Key& k : keys) sorted.push_back(std::move(table.rows[k.row]));
  for (size_t i = 0; i < held; ++i) table.rows[i + 1] = std::move(sorted[i]);
}

int FindPlayer(const PlayerTable& table, const std::string& name) {
  for (int i = 1, held = table.RowsHeld(); i <= held; ++i)
    if (table.rows[static_cast<size_t>(i)].name == name) return i;
  return 0;
}

void LoadPlayersAtStartUp(LedgerCall& call) {
  {
    // Two nodes starting on an empty file must not both seed it.
    auto lock = LockDataDirectory(call, call.files.playersFile);
    // The table is not sized from the count: rows are made as they are read
    // (and a new player's when he is added), so a huge count cannot exhaust memory.
    OpenPlayersFile(call);
    if (call.ledger.table.playerCount < 1) {
      // A damaged count over rows is no empty file: seeding would lose them.
      if (HoldsPlayerRows(call.ledger.playersText)) throw PastEndOf(call.files.playersFile);
      SeedPlayersFile(call);
    }
  }
  ReadPlayers(call);
}

void OpenPlayersFile(LedgerCall& call) {
  const std::string& name = call.files.playersFile;
  AppendDataFile(call, name, "");  // creates an empty file when there is none
  std::string& text = call.ledger.playersText;
  text = ReadDataFile(call, name);
  if (text.empty()) return;
  FieldReader reader(text);
  call.ledger.table.playerCount = ReadingPlayersFile(name, [&] { return ReadCount(reader); });
}

void SeedPlayersFile(LedgerCall& call) {
  PlayerTable& t = call.ledger.table;
  std::string today = Today(call);
  t.playerCount = 2;
  t.bestEver = PlayerRecord{"Position Open", "0", today};
  t.lastChampion = PlayerRecord{"Position Open", "0", today};
  t.Row(1) = PlayerRecord{"Sysop", "2500", today};
  t.Row(2) = PlayerRecord{CallerName(call), "2500", today};
  WritePlayers(call);
  OpenPlayersFile(call);
}

void ReadPlayers(LedgerCall& call) {
  LedgerState& ledger = call.ledger;
  const std::string& file = call.files.playersFile;
  if (ledger.playersText.empty()) throw PastEndOf(file);
  ledger.table = ReadingPlayersFile(file, [&] { return ParsePlayersFile(ledger.playersText); });
  ledger.playersText.clear();
  DeriveFirstName(call);
  CheckDailyLimit(call);
  MonthlyTest(call);
}

void WritePlayers(LedgerCall& call) {
  ReplaceDataFile(call, call.files.playersFile, PlayersFileText(call.ledger.table));
}

void SortAndWritePlayers(LedgerCall& call) {
  SortPlayers(call.ledger.table);
  WritePlayers(call);
}

void SavePlayer(LedgerCall& call) {
  LedgerState& ledger = call.ledger;
  if (!ledger.playerFound) return;  // an empty currentPlayer would wipe the caller's row
  std::unique_ptr<FileLock> lock;
  try {
    lock = LockDataDirectory(call, call.files.playersFile);
  } catch (DoorError& error) {
    // The caller hung up and the lock was not had in time: what is lost is
    // named for the sysop, who can put it back by hand.
    if (error.afterHangUp)
      error.detail = "not saved: " + ledger.currentPlayer.name + " " + Trim(ledger.currentPlayer.money);
    throw;
  }
  const std::string& file = call.files.playersFile;
  PlayerTable fresh = ReadingPlayersFile(file, [&] { return ParsePlayersFile(ReadDataFile(call, file)); });
  if (ledger.resetPending) {
    CarryResetInto(fresh, Today(call), ledger.resetRows);
    ledger.resetPending = false;
    ledger.resetRows.clear();
  }
  // A new player joins the file as it is now, not the table read at start-up.
  if (ledger.newPlayerFlag) {
    if (FindPlayer(fresh, CallerName(call)) == 0) fresh.Row(++fresh.playerCount) = ledger.currentPlayer;
    ledger.newPlayerFlag = false;
  }
  if (int row = FindPlayer(fresh, CallerName(call))) fresh.rows[static_cast<size_t>(row)] = ledger.currentPlayer;
  ledger.table = std::move(fresh);
  SortAndWritePlayers(call);
}

}  // namespace spelstak
