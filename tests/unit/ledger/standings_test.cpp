// The standing line's grouping table, the month test (January against
// December, the year never compared), the reset's honours, the reset as a
// save carries it into a file other nodes may already have moved on, and the
// scores screen.
#include "ledger/standings.h"

#include <gtest/gtest.h>

#include "ledger/player_lookup.h"
#include "ledger/players_file.h"
#include "support/players.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

const PlayerRecord kOpen = OpenTitle("11-01-2026");

TEST(FormatStandingLine, GroupsMoneyByThreesInThirteenColumns) {
  struct Case {
    std::string money, part;
  } cases[] = {
      {"2500", "       $2,500"},
      {" 2500", "       $2,500"},
      {"0", "           $0"},
      {"", "            $"},
      {"999", "         $999"},
      {"100000", "     $100,000"},
      {"1234567", "   $1,234,567"},
      {"-250", "       $-,250"},
      {" .5", "          $.5"},
      {"123456789012", "$123,456,789,012"},
      {"1.234568E+12", "$1.2,345,68E,+12"},
      {"1234567890123", "1234567890123"},
  };
  for (const auto& c : cases) {
    std::string line = FormatStandingLine("Jane Doe", "Al", c.money, "12-24-2026");
    EXPECT_EQ(line, "Al" + std::string(23, ' ') + c.part + "     12-24-2026") << c.money;
  }
  EXPECT_EQ(FormatStandingLine("x", "Al", "1", "12-24-2026").size(), 53u);
  bool own = false;
  std::string name30(30, 'N');
  std::string line = FormatStandingLine(name30, name30, "5", "12-24-2026", &own);
  EXPECT_TRUE(own);
  EXPECT_EQ(line.size(), 58u);
  EXPECT_EQ(line.substr(30, 13), "           $5");
  FormatStandingLine("Jane Doe", "jane doe", "5", "d", &own);
  EXPECT_FALSE(own);
}

TEST(MonthlyTest, ComparesMonthNumbersOnly) {
  struct Case {
    const char* today;
    std::vector<const char*> dates;
    bool due;
  } cases[] = {
      {"01-02-2027", {"12-31-2026"}, true},                 // January against December
      {"03-01-2027", {"03-01-2027", "11-20-2026"}, false},  // a later month number never fires
      {"03-01-2027", {"11-20-2026", "02-28-2027"}, true},   // ...but another row may
      {"12-24-2026", {"12-01-2025"}, false},                // the year is not compared
      {"02-01-2027", {}, false},
      // A date that is not a date (blank, letters, no month 1-12) never fires,
      // where taking it as month 0 would wipe every row.
      {"02-01-2027", {"garbage"}, false},
      {"02-01-2027", {"", "  ", "00-00-0000", "13-01-2027"}, false},
      {"12-24-2026", {"garbage", "11-30-2026"}, true},
  };
  for (const auto& c : cases) {
    std::vector<PlayerRecord> rows;
    for (const char* d : c.dates) rows.push_back({"P", "1", d});
    EXPECT_EQ(MonthDue(TableOf(rows, kOpen, kOpen), c.today), c.due)
        << c.today << " " << ::testing::PrintToString(rows);
  }
}

TEST(MonthlyReset, CrownsRowOneAndEmptiesTheTable) {
  struct Case {
    std::string bestMoney;
    bool bestChanges;
  } cases[] = {{"0", true}, {"5000", false}, {"4999", true}};
  for (const auto& c : cases) {
    TestCall t;
    t.machine.clock.start = CivilTime{2027, 1, 3, 12, 0, 0};
    PlayerRecord leader{"Al", " 5000", "01-02-2027"};
    t.call.ledger.table = TableOf({leader, {"Bo", "10", "12-30-2026"}}, {"Old", c.bestMoney, "05-05-2020"}, kOpen);
    ASSERT_FALSE(t.Run(MonthlyTest));
    const LedgerState& l = t.call.ledger;
    EXPECT_EQ(l.table.playerCount, 0);
    EXPECT_TRUE(l.firstOfMonthFlag);
    EXPECT_TRUE(l.resetPending);
    EXPECT_EQ(l.table.lastChampion, leader);
    EXPECT_EQ(l.table.bestEver.name, c.bestChanges ? "Al" : "Old") << c.bestMoney;
  }
}

TEST(MonthlyReset, ReachesTheFileOnceWithoutWipingTheNewMonth) {
  const char today[] = "02-01-2027";
  auto rowsOf = [](const PlayerTable& t) { return std::vector<PlayerRecord>(t.rows.begin() + 1, t.rows.end()); };
  // Nobody has started the month: the file is reset as the call saw it.
  PlayerTable stale = TableOf({{"Al", "900", "01-31-2027"}, {"Bo", "50", "01-15-2027"}}, kOpen, kOpen);
  CarryResetInto(stale, today, rowsOf(stale));
  EXPECT_EQ(stale.playerCount, 0);
  EXPECT_EQ(stale.lastChampion.name, "Al");
  EXPECT_EQ(stale.bestEver.name, "Al");

  // Another node already reset and saved: nothing more happens.
  PlayerTable moved = TableOf({{"Cy", "2500", "02-01-2027"}}, {"Al", "900", "01-31-2027"}, kOpen);
  moved.lastChampion = {"Al", "900", "01-31-2027"};
  PlayerTable before = moved;
  CarryResetInto(moved, today, {{"Al", "900", "01-31-2027"}});
  EXPECT_EQ(PlayersFileText(moved), PlayersFileText(before));

  // A row another node saved this month since start-up stays, and the
  // champion is last month's leader.
  PlayerTable mixed = TableOf({{"Cy", "3000", "02-01-2027"}, {"Al", "900", "01-31-2027"}}, kOpen, kOpen);
  CarryResetInto(mixed, today, {{"Al", "900", "01-31-2027"}});
  ASSERT_EQ(mixed.playerCount, 1);
  EXPECT_EQ(mixed.rows[1].name, "Cy");
  EXPECT_EQ(mixed.lastChampion.name, "Al");

  // The same this month's row already in the file at start-up goes with the
  // rest, and as row 1 it is the champion: one row from last month empties it all.
  PlayerTable seen = TableOf({{"Cy", "3000", "02-01-2027"}, {"Al", "900", "01-31-2027"}}, kOpen, kOpen);
  CarryResetInto(seen, today, rowsOf(seen));
  EXPECT_EQ(seen.playerCount, 0);
  EXPECT_EQ(seen.lastChampion.name, "Cy");
  EXPECT_EQ(seen.bestEver.name, "Cy");
}

TEST(MonthlyReset, FirstCallOfTheMonthSavesTheResetTable) {
  TestCall t;
  t.machine.clock.start = CivilTime{2027, 1, 2, 12, 0, 0};
  t.machine.disk.Put("SPELSTAK.PLY",
                     PlayersFileText(TableOf(
                         {{"Al", " 7000", "12-30-2026"}, {"Jane Doe", "100", "12-29-2026"}, {"Cy", "50", "01-01-2027"}},
                         kOpen, kOpen)));
  t.CallerTypes("\r");
  ASSERT_FALSE(t.Run([](Call& call) {
    LoadPlayersAtStartUp(call);
    PlayerLookup(call);
    SavePlayer(call);
  }));
  EXPECT_EQ(t.machine.disk.File("SPELSTAK.PLY"),
            " 1 \r\n"
            "Al,           7000,         12-30-2026\r\n"
            "Al,           7000,         12-30-2026\r\n"
            "Jane Doe,     2500,         01-02-2027\r\n");
  EXPECT_FALSE(t.call.ledger.resetPending);
}

TEST(ShowStandings, ListsNineRowsWithTheCallersInWhite) {
  TestCall t({.ansi = true, .userName = "P3"});
  std::vector<PlayerRecord> rows;
  for (int i = 1; i <= 12; ++i) rows.push_back({"P" + std::to_string(i), std::to_string(1300 - i * 100), "12-24-2026"});
  t.call.ledger.table = TableOf(rows, {"P3", "9000", "10-10-2026"}, kOpen);
  t.call.ledger.table.lastChampion = {"Zed", "-250", "11-30-2026"};
  t.CallerTypes("\r");
  ASSERT_FALSE(t.Run(ShowStandings));
  const ScreenModel& s = t.call.screen;
  std::vector<std::string> want = {
      "     The Top Scoring Player Ever Was:",
      "   P3                              $9,000     10-10-2026",
      "",
      "     Last Months Top Champion Was:",
      "   Zed                             $-,250     11-30-2026",
      "",
      "Your Standings Compared To Others:",
      "  1 P1                              $1,200     12-24-2026",
      "  2 P2                              $1,100     12-24-2026",
      "  3 P3                              $1,000     12-24-2026",
  };
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(s.RowTrimmed(static_cast<int>(i) + 1), want[i]) << i + 1;
  EXPECT_EQ(s.RowTrimmed(16), "  9 P9                                $400     12-24-2026");
  EXPECT_EQ(s.RowTrimmed(17), "");
  EXPECT_EQ(s.RowTrimmed(18).substr(0, 5), "Press");
  EXPECT_EQ(s.At(2, 4).fg, 12);   // best ever in red, though it is the caller's name
  EXPECT_EQ(s.At(5, 4).fg, 10);   // champion in green
  EXPECT_EQ(s.At(9, 5).fg, 10);   // other rows green
  EXPECT_EQ(s.At(10, 5).fg, 15);  // the caller's own row white
}

}  // namespace
}  // namespace spelstak
