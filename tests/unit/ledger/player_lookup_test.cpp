// The caller's lookup at the start of a call: new, returning, topped up,
// standing in two rows, after a month reset, with and without a daily limit;
// checked on the local screen and in the ledger's state.
#include "ledger/player_lookup.h"

#include <gtest/gtest.h>

#include "door/call_settings.h"
#include "support/players.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

// The screen's non-empty rows, left of the minutes tag in the last columns.
std::vector<std::string> Lines(const ScreenModel& s) {
  std::vector<std::string> lines;
  for (int r = 1; r <= ScreenModel::kRows; ++r) {
    std::string row = s.RowText(r).substr(0, 70);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased and then skipped. Indexes into the result count filled rows, not screen rows.
    row.erase(row.find_last_not_of(' ') + 1);
    if (!row.empty()) lines.push_back(row);
  }
  return lines;
}

struct Lookup {
  // The titles stay blank, and the default limit "U" keeps the lines about plays per day off the
  // screen.
  explicit Lookup(std::vector<PlayerRecord> rows, const std::string& limit = "U") : t({.ansi = true}) {
    t.call.ledger.table = TableOf(rows, {}, {});
    t.call.callState.settings.dailyLimit = DailyLimitOf(limit);
    t.CallerTypes("\r");  // the page pause
  }
  void Run() {
    // ASSERT_FALSE returns only from this helper, so a test goes on with its own checks after a
    // failure here.
    ASSERT_FALSE(t.Run(PlayerLookup));
    EXPECT_EQ(t.machine.serial.toDoor, "");  // the pause took its Enter
  }
  TestCall t;
};

TEST(PlayerLookup, ReturningPlayerGetsTodaysDate) {
  // Players count from 1, so the second record given is rows[2]. Today's date must reach the
  // current player, the start-of-call copy and the table row alike.
  Lookup l({{"Sysop", "2500", "12-01-2026"}, {"Jane Doe", "1234", "11-11-2026"}});
  l.Run();
  const LedgerState& s = l.t.call.ledger;
  EXPECT_EQ(s.currentPlayer, (PlayerRecord{"Jane Doe", "1234", "12-24-2026"}));
  EXPECT_EQ(s.startOfCallCopy, s.currentPlayer);
  EXPECT_EQ(s.table.rows[2], s.currentPlayer);
  EXPECT_FALSE(s.newPlayerFlag);
  EXPECT_TRUE(s.playerFound);
  EXPECT_EQ(Lines(l.t.call.screen), (std::vector<std::string>{
                                        " Your statistics are:",
                                        "Name ------------=> Jane Doe",
                                        "Money -----------=> $1234",
                                        "Last Played -----=> 12-24-2026 Today !",
                                        "Press [Enter] to continue...",
                                    }));
}

TEST(PlayerLookup, NewPlayerIsCountedAndFlagged) {
  Lookup l({{"Sysop", "2500", "12-01-2026"}}, "3");
  // The daily check is not run here, so its count is set by hand; it comes back on the screen as
  // "play number 2".
  l.t.call.ledger.playsToday = 2;
  l.Run();
  const LedgerState& s = l.t.call.ledger;
  EXPECT_EQ(s.table.playerCount, 2);
  EXPECT_TRUE(s.newPlayerFlag);
  EXPECT_EQ(s.currentPlayer, (PlayerRecord{"Jane Doe", "2500", "12-24-2026"}));
  // Lines drops blank rows, so only this check ties the message to screen row 11.
  EXPECT_EQ(l.t.call.screen.RowTrimmed(11), "Your name was not found among the players");
  EXPECT_EQ(Lines(l.t.call.screen), (std::vector<std::string>{
                                        "Your name was not found among the players",
                                        "You will start out with an account of $2500",
                                        " Your statistics are:",
                                        "Name ------------=> Jane Doe",
                                        "Money -----------=> $2500",
                                        "Last Played -----=> 12-24-2026 Today !",
                                        "You are allowed 3 play(s) per day!!",
                                        "This is play number 2",
                                        "Press [Enter] to continue...",
                                    }));
}

TEST(PlayerLookup, BelowTenDollarsIsSetTo2500) {
  // The amount is set, not added: 5 becomes 2500, not 2505. Text without a number counts as below
  // ten, and exactly 10 is left alone. The advance is stored with a leading blank, hence "$ 2500"
  // on the screen; a new player's 2500 has none.
  struct Case {
    std::string money, after;
  } cases[] = {{"5", " 2500"}, {"", " 2500"}, {"abc", " 2500"}, {"-40", " 2500"}, {"10", "10"}, {"9.99", " 2500"}};
  for (const auto& c : cases) {
    Lookup l({{"Jane Doe", c.money, "12-01-2026"}});
    l.Run();
    EXPECT_EQ(l.t.call.ledger.currentPlayer.money, c.after) << c.money;
    std::vector<std::string> lines = Lines(l.t.call.screen);
    bool advanced = c.after != c.money;
    // Three notice lines come before the five of the statistics, which puts the money line at
    // index 5. The ASSERT ends the test before a list that is too short is indexed.
    ASSERT_EQ(lines.size(), advanced ? 8u : 5u) << c.money;
    if (advanced) {
      EXPECT_EQ(lines[0], "I see that you don't even have $10 left");
      EXPECT_EQ(lines[1], "I'm going to advance you $2500 more.");
      EXPECT_EQ(lines[2], "Lets hope you can do better this time !!");
      EXPECT_EQ(lines[5], "Money -----------=> $ 2500");
    }
  }
}

TEST(PlayerLookup, FirstRowIsTakenAndEveryRowOfTheCallerUpdated) {
  // Taking the last row instead would show: its 7 is below ten and would be raised to 2500. Al's
  // unchanged date shows that other players' rows are left alone.
  Lookup l({{"Jane Doe", "300", "12-01-2026"}, {"Al", "200", "12-01-2026"}, {"Jane Doe", "7", "11-01-2026"}});
  l.Run();
  const PlayerTable& t = l.t.call.ledger.table;
  EXPECT_EQ(l.t.call.ledger.currentPlayer.money, "300");
  EXPECT_EQ(t.rows[3], (PlayerRecord{"Jane Doe", "300", "12-24-2026"}));
  EXPECT_EQ(t.rows[2].date, "12-01-2026");
}

TEST(PlayerLookup, FirstPlayerOfTheMonthIsToldOnce) {
  Lookup l({});
  l.t.call.ledger.firstOfMonthFlag = true;
  l.Run();
  std::vector<std::string> lines = Lines(l.t.call.screen);
  ASSERT_GE(lines.size(), 3u);
  // The table is empty, so the caller is new and the two new-player lines come first. The flag
  // must be cleared afterwards, or a later lookup could tell it again.
  EXPECT_EQ(lines[2], "You are the first player this month");
  EXPECT_FALSE(l.t.call.ledger.firstOfMonthFlag);
}

TEST(DeriveFirstName, StopsAtTheFirstBlank) {
  // The first element spells out std::pair because the list's type cannot be deduced from bare
  // braces; the others follow it. A name without a blank is taken whole, and an empty one stays
  // empty.
  for (auto [name, first] : {std::pair{"Mary Ann Smith", "Mary"}, {"Sysop", "Sysop"}, {"", ""}}) {
    TestCall t({.userName = name});
    DeriveFirstName(t.call);
    EXPECT_EQ(t.call.ledger.firstName, first);
  }
}

}  // namespace
}  // namespace spelstak
