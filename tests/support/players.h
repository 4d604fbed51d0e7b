// Players tables for tests: a table built from its rows and title holders as
// the ledger holds it, its players' names in order, and player records
// printed readably in failure messages.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ledger/player_table.h"

namespace spelstak {

// A title nobody holds yet, as a fresh players file seeds it.
PlayerRecord OpenTitle(const std::string& date);

// Rows 1..n as given (rows[0] unused), the count, the best score ever and
// last month's champion.
PlayerTable TableOf(const std::vector<PlayerRecord>& rows, const PlayerRecord& bestEver = OpenTitle("12-01-2026"),
                    const PlayerRecord& lastChampion = OpenTitle("12-01-2026"));

// The names of rows 1..playerCount in order.
std::vector<std::string> Names(const PlayerTable& table);

void PrintTo(const PlayerRecord& record, std::ostream* os);

}  // namespace spelstak
