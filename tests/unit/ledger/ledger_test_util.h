// Readable failure messages for the ledger's records.
#pragma once

#include <ostream>

#include "ledger/player_table.h"
#include "support/fakes.h"

namespace spelstak {

inline void PrintTo(const PlayerRecord& r, std::ostream* os) {
  *os << "{" << Escaped(r.name) << " | " << Escaped(r.money) << " | " << Escaped(r.date) << "}";
}

}  // namespace spelstak
