// The players file as the players tool sees it: read with the door's own
// field reader, every field with its line, and read on past the count, so
// that rows the door would not see and lines that do not hold one record
// are found too. What the door itself loads is ParsePlayersFile's table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ledger/player_table.h"
#include "platform/file_system.h"

namespace spelstak {

struct ScannedField {
  std::string text;
  int line = 0;
};

struct PlayersScan {
  bool empty = false;          // no byte at all: the door seeds the file
  int nulLine = 0;             // line of the first NUL byte (not a text file); 0 when none
  bool hasCount = false;       // false: nothing but blanks and line ends
  bool countIsNumber = false;  // false: the first field holds no number at all
  double count = 0;
  int countLine = 1;
  std::vector<ScannedField> fields;  // every field after the count
};

struct ScannedRow {
  PlayerRecord record;
  int line = 0;      // where its name stands
  int lastLine = 0;  // where its last field stands
  int fields = 3;    // fewer for an incomplete row at the end
};

struct PlayersProblem {
  int line = 0;
  std::string what;
  bool damaging = false;  // the door cannot read the file, or a rewrite would not keep it
};

PlayersScan ScanPlayersFile(std::string_view text);

// The best score ever (0) or last month's champion (1), as far as the file holds them.
PlayerRecord HonourRecord(const PlayersScan& scan, int which);
// Every row after the honour records, three fields each, past the count too.
std::vector<ScannedRow> ScannedRows(const PlayersScan& scan);
// How many rows the door reads for the count.
size_t RowsTheDoorReads(const PlayersScan& scan);

// Why the file cannot be read at all (a NUL byte, no field), or "".
std::string WhyUnreadable(const PlayersScan& scan);
// Every problem of a readable file, in the order check reports them.
std::vector<PlayersProblem> PlayersFileProblems(const PlayersScan& scan);

// Why the door cannot load the file or a rewrite would not keep it (the
// first damaging problem, with its line), or "".
std::string WhyDamaged(const PlayersScan& scan);

// The table the door loads from `file`, for a command that changes it or
// shows what the door sees; ToolFailure (exit 2) when it cannot be read or
// is damaged.
PlayerTable ReadablePlayers(FileSystem& fs, const std::string& file);

}  // namespace spelstak
