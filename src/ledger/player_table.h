// The players file in memory, and the caller's own record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace spelstak {

struct PlayerRecord {
  std::string name;
  std::string money;  // text of a number, compared by its numeric value
  std::string date;   // MM-DD-YYYY of the last call
  bool operator==(const PlayerRecord&) const = default;
};

struct PlayerTable {
  int playerCount = 0;
  PlayerRecord bestEver;
  PlayerRecord lastChampion;
  std::vector<PlayerRecord> rows;  // rows[0] unused; rows 1..playerCount, grows as needed
  PlayerRecord& Row(int i);        // grows the table to hold row i
  // How many of rows 1..playerCount the table holds: the count can run ahead
  // of the rows (read from the file's first line before the rows are).
  int RowsHeld() const;
};

// The ledger's part of the run.
struct LedgerState {
  PlayerTable table;
  PlayerRecord currentPlayer;
  PlayerRecord startOfCallCopy;
  std::string firstName;
  bool newPlayerFlag = false;
  bool firstOfMonthFlag = false;
  int playsToday = 0;
  std::string storedDate;               // first line of the day file as last read
  bool playerFound = false;             // currentPlayer filled by PlayerLookup; nothing is saved before
  bool resetPending = false;            // MonthlyReset ran in memory and has not reached the file yet
  std::vector<PlayerRecord> resetRows;  // the rows the reset was decided on, as read at start-up
  std::string playersText;              // the players file as OpenPlayersFile read it, for ReadPlayers
  std::unique_ptr<FileLock> nameLock;   // the caller's name held for the run (ledger/name_lock.h)
};

}  // namespace spelstak
