/*
 * Builds and reads tables whose players start at row 1: TableOf puts an empty row in front and
 * Names skips it, so both must keep the same offset.
 */
#include "support/players.h"

#include "support/fakes.h"

namespace spelstak {

PlayerRecord OpenTitle(const std::string& date) { return {"Position Open", "0", date}; }

PlayerTable TableOf(const std::vector<PlayerRecord>& rows, const PlayerRecord& bestEver,
                    const PlayerRecord& lastChampion) {
  PlayerTable table;
  table.bestEver = bestEver;
  table.lastChampion = lastChampion;
  table.playerCount = static_cast<int>(rows.size());
  // The count above leaves this filler out: two players give playerCount 2 and three rows.
  table.rows.push_back({});
  table.rows.insert(table.rows.end(), rows.begin(), rows.end());
  return table;
}

std::vector<std::string> Names(const PlayerTable& table) {
  std::vector<std::string> names;
  for (int i = 1; i <= table.playerCount; ++i) names.push_back(table.rows[static_cast<size_t>(i)].name);
  return names;
}

void PrintTo(const PlayerRecord& record, std::ostream* os) {
  *os << "{" << Escaped(record.name) << " | " << Escaped(record.money) << " | " << Escaped(record.date) << "}";
}

}  // namespace spelstak
