// The sysop's status rows, read back from the screen model.
#include "door/status_line.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "door/call_settings.h"
#include "door/output.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

// An 80-column row with each text placed from its (1-based) column.
std::string Placed(const std::vector<std::pair<int, std::string>>& pieces) {
  std::string row(80, ' ');
  for (const auto& [col, text] : pieces) row.replace(static_cast<size_t>(col - 1), text.size(), text);
  return row;
}

struct StatusCase {
  const char* name;
  bool remote;
  std::string baud;
  std::string securityLevel;
  std::string row25;
};

TEST(StatusLine, RowsForLocalAndRemoteCalls) {
  const StatusCase cases[] = {
      {"local", false, "0", "Sysop",
       Placed({{2, "<Local>  Ansi<OFF>  Sec<Sysop>   <F7>=Chat NOT AVAIL."}, {60, "<F10>=DOS"}})},
      {"2400 ANSI", true, "2400", "10",
       Placed({{2, "<2400>  Ansi<ON>  Sec<10>   <F7>=Chat (ESC end)"}, {60, "<F10>=SPITFIRE"}})},
      // A speed whose value is 0 but whose text is not "0": shown as it is,
      // and no chat offered.
      {"speed 00", true, "00", "10",
       Placed({{2, "<00>  Ansi<ON>  Sec<10>   <F7>=Chat NOT AVAIL."}, {60, "<F10>=SPITFIRE"}})},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestCall t({.remote = c.remote, .ansi = c.remote, .userName = "John Smith"});
    CallTable& table = t.call.callState.callTable;
    table.BaudRate() = c.baud;
    table.SecurityLevel() = c.securityLevel;
    t.call.callState.settings = ParseCallSettings(table);
    ScreenModel& s = t.call.screen;
    DrawStatusLine(t.call);

    EXPECT_EQ(s.RowText(24),
              Placed({{2, "John Smith"}, {30, "Spellstake Ver. 3.0"}, {60, "Time Left -=>"}, {76, " 60"}}));
    EXPECT_EQ(s.RowText(25), c.row25);
    EXPECT_EQ(t.call.callState.minutesLeftText, " 60");
    EXPECT_EQ(t.Sent(), "");  // the caller never sees these rows
    EXPECT_EQ(t.call.callState.localMode, !c.remote);

    // Colours: the red top row with its corner, blue bottom row, labels
    // cyan and values yellow up to the padded BBS type in column 80.
    const std::pair<int, int> at[] = {{24, 1}, {24, 40}, {24, 80}, {25, 1}, {25, 2}, {25, 3}, {25, 60}, {25, 80}};
    const std::pair<int, int> colour[] = {{15, 4}, {15, 4}, {15, 4}, {15, 1}, {11, 1}, {14, 1}, {11, 1}, {14, 1}};
    for (size_t i = 0; i < std::size(at); ++i) {
      const Cell& cell = s.At(at[i].first, at[i].second);
      EXPECT_EQ(std::make_pair(int(cell.fg), int(cell.bg)), colour[i]) << at[i].first << "," << at[i].second;
    }
    EXPECT_EQ(s.RowTrimmed(1), "");  // nothing scrolled off the top
    EXPECT_EQ(s.WindowTop(), 1);
    EXPECT_EQ(s.WindowBottom(), 23);
    EXPECT_EQ(s.CursorRow(), 1);
    EXPECT_EQ(s.CursorCol(), 1);
    EXPECT_TRUE(s.CursorVisible());

    // Text scrolling in the window leaves both rows alone.
    for (int i = 0; i < 30; ++i) ShowWhiteLine(t.call, "line");
    EXPECT_EQ(s.RowText(25), c.row25);
    EXPECT_EQ(s.RowText(24).substr(59, 13), "Time Left -=>");
  }
}

TEST(StatusLine, LongUserNamePushesTitleRight) {
  TestCall t({.userName = std::string(35, 'N')});
  DrawStatusLine(t.call);
  // The name fills columns 2-36; one blank column, then the title.
  EXPECT_EQ(t.call.screen.RowText(24).substr(35, 22), "N Spellstake Ver. 3.0 ");
}

TEST(StatusLine, MinutesFigureRewrittenOnlyWhenItChanges) {
  TestCall t({.minutesLeft = 10});
  ScreenModel& s = t.call.screen;
  DrawStatusLine(t.call);
  EXPECT_EQ(s.RowText(24).substr(75, 4), " 10 ");
  s.Locate(5, 7);

  t.machine.clock.Advance(1);  // 599 seconds left: 9 minutes
  UpdateTimeLeft(t.call);
  EXPECT_EQ(s.RowText(24).substr(75, 5), " 9   ");  // no stale 0 left behind
  EXPECT_EQ(t.call.callState.minutesLeftText, " 9");
  EXPECT_EQ(s.CursorRow(), 5);
  EXPECT_EQ(s.CursorCol(), 7);
  EXPECT_EQ(s.WindowBottom(), 23);
  EXPECT_EQ(s.At(24, 77).bg, 4);

  uint64_t before = s.Version();
  t.machine.clock.Advance(30);
  UpdateTimeLeft(t.call);
  EXPECT_EQ(s.Version(), before);  // same figure: the screen is not touched
  EXPECT_EQ(t.Sent(), "");
}

TEST(StatusLine, NearlyUpSetAgainWhileThreeMinutesOrLess) {
  TestCall t({.minutesLeft = 4});
  DrawStatusLine(t.call);
  UpdateTimeLeft(t.call);
  EXPECT_FALSE(t.call.callState.timeNearlyUp);
  t.machine.clock.Advance(1);  // 3 minutes and 59 seconds: figure 3
  UpdateTimeLeft(t.call);
  EXPECT_TRUE(t.call.callState.timeNearlyUp);
  t.call.callState.timeNearlyUp = false;
  UpdateTimeLeft(t.call);  // the figure is unchanged, the flag still comes back
  EXPECT_TRUE(t.call.callState.timeNearlyUp);
}

}  // namespace
}  // namespace spelstak
