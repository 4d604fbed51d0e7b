// The players file SPELSTAK.PLY: a count line (" N "), the best score ever,
// last month's champion, then one row per player, each record line built of
// 14-column print zones ("name," and "money," each padded to the next zone,
// then the date) and ended by CR LF. Read back with the field reader.
//
// Every rewrite replaces the file atomically, and every re-read-then-rewrite
// (seeding at start-up, SavePlayer) holds the data directory's lock, so
// nodes sharing the directory never lose each other's players.
#pragma once

#include <string>
#include <string_view>

#include "ledger/ledger_call.h"
#include "ledger/player_table.h"

namespace spelstak {

// One record line, CR LF included.
std::string RecordLine(const PlayerRecord& record);
// The whole file for `table`: count line, bestEver, lastChampion, rows 1..playerCount.
std::string PlayersFileText(const PlayerTable& table);
// A whole players file read back. A count larger than the records present
// runs past the end of the file: DoorError 62 (as does an empty text); so do
// rows left after the count, which a rewrite would lose.
PlayerTable ParsePlayersFile(std::string_view text);
// Stable sort of rows 1..playerCount by the numeric value of money, largest first.
void SortPlayers(PlayerTable& table);
// The first row named `name` (exact), or 0.
int FindPlayer(const PlayerTable& table, const std::string& name);

// Start-up: under the lock, open (creating an empty file) and seed when the
// file holds no players (a count below 1 over player rows is DoorError 62,
// the file left as it is); then ReadPlayers, with the first name, the daily
// limit (which may end the call) and the month test.
void LoadPlayersAtStartUp(LedgerCall& call);
void OpenPlayersFile(LedgerCall& call);
void SeedPlayersFile(LedgerCall& call);
void ReadPlayers(LedgerCall& call);
void WritePlayers(LedgerCall& call);
void SortAndWritePlayers(LedgerCall& call);
// Stores the caller's record: under the lock, re-reads the file, carries in a
// month reset this call made (unless another node already did), adds a new
// player's row to the file as re-read, replaces the caller's row, sorts and
// rewrites. Does nothing until PlayerLookup has filled currentPlayer.
void SavePlayer(LedgerCall& call);

}  // namespace spelstak
