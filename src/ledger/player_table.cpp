/*
 * Bounds one-based access to the rows: holding row 3 takes four entries, and growing may
 * invalidate references taken earlier.
 */
#include "ledger/player_table.h"

namespace spelstak {

PlayerRecord& PlayerTable::Row(int i) {
  if (static_cast<int>(rows.size()) <= i) rows.resize(static_cast<size_t>(i) + 1);
  return rows[static_cast<size_t>(i)];
}

int PlayerTable::RowsHeld() const {
  int held = rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
  return held < playerCount ? held : playerCount;
}

}  // namespace spelstak
