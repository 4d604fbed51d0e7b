/*
 * Builds both texts in memory: the words text is assembled byte by byte here, while the players
 * text is a filled PlayerTable passed through PlayersFileText, so its layout is the writer's own.
 */
#include "bench_data.h"

#include <cstdio>
#include <random>

#include "ledger/player_table.h"
#include "ledger/players_file.h"

namespace spelstak::bench {

std::string WordsFileOf(int n) {
  std::mt19937 rng(1);
  // Both ends are inclusive, so Z never occurs.
  std::uniform_int_distribution<int> letter('A', 'Y');
  std::string text = " " + std::to_string(n) + " \r\n";
  char name[32];
  for (int i = 0; i < n; ++i) {
    text += "0,";
    for (int j = 0; j < 8; ++j) text += static_cast<char>(letter(rng));
    // Names repeat after 5000 records: record 5000 is 000000 again.
    std::snprintf(name, sizeof name, ",Caller Number %06d\r\n", i % 5000);
    text += name;
  }
  return text;
}

std::string PlayersFileOf(int n) {
  std::mt19937 rng(2);
  std::uniform_int_distribution<int> money(0, 99999);
  PlayerTable table;
  table.playerCount = n;
  table.bestEver = PlayerRecord{"Position Open", "0", "12-01-2026"};
  table.lastChampion = table.bestEver;
  char name[32];
  for (int i = 1; i <= n; ++i) {
    std::snprintf(name, sizeof name, "Player %06d", i);
    table.Row(i) = PlayerRecord{name, " " + std::to_string(money(rng)), "12-01-2026"};
  }
  return PlayersFileText(table);
}

}  // namespace spelstak::bench
