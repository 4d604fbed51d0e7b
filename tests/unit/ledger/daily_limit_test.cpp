// The daily play limit against the day file in memory: a limit of 2 passing
// twice and refusing the third call (which is still recorded), a new day
// dropping the old lines, "U" never touching the file, and names the field
// reader would split.
#include "ledger/daily_limit.h"

#include <gtest/gtest.h>

#include "door/call_settings.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

struct Check {
  bool refused = false;
  int plays = 0;
  std::string screen;  // the caller's rows 1-2
};

Check RunCheck(std::map<std::string, std::string>& files, const std::string& limit,
               const std::string& name = "Jane Doe") {
  TestCall t({.ansi = true, .userName = name});
  for (const auto& [file, text] : files) t.machine.disk.Put(file, text);
  t.call.callState.settings.dailyLimit = DailyLimitOf(limit);
  Check c;
  c.refused = t.Run(CheckDailyLimit);
  c.plays = t.call.ledger.playsToday;
  c.screen = t.call.screen.RowTrimmed(1) + "|" + t.call.screen.RowTrimmed(2);
  EXPECT_EQ(t.machine.disk.locksHeld, 0);
  files = t.machine.disk.Files();
  return c;
}

TEST(DailyLimit, TwoPlaysPassAndTheThirdIsRefusedAndRecorded) {
  std::map<std::string, std::string> files;
  Check first = RunCheck(files, "2");
  EXPECT_FALSE(first.refused);
  EXPECT_EQ(first.plays, 1);
  EXPECT_EQ(files["SPELSTAK.DAY"], "12-24-2026\r\nJane Doe\r\n");
  EXPECT_FALSE(RunCheck(files, "2", "jane doe").refused);  // letter case counts apart
  Check second = RunCheck(files, "2");
  EXPECT_FALSE(second.refused);
  EXPECT_EQ(second.plays, 2);
  Check third = RunCheck(files, "2");
  EXPECT_TRUE(third.refused);
  EXPECT_EQ(third.plays, 3);
  EXPECT_EQ(third.screen,
            "Sorry you can only play this door 2 time(s) a day!!|You will be able to play again tommorrow");
  EXPECT_EQ(files["SPELSTAK.DAY"], "12-24-2026\r\nJane Doe\r\njane doe\r\nJane Doe\r\nJane Doe\r\n");
  EXPECT_EQ(files.count("SPELSTAK.PLY"), 0u);  // a refused call saves nothing
}

TEST(DailyLimit, AnotherDayStartsTheFileAfresh) {
  for (const char* old : {"12-23-2026\r\nJane Doe\r\nJane Doe\r\nJane Doe\r\n", "", "garbage\r\n"}) {
    std::map<std::string, std::string> files{{"SPELSTAK.DAY", old}};
    Check c = RunCheck(files, "1");
    EXPECT_FALSE(c.refused) << Escaped(old);
    EXPECT_EQ(c.plays, 1);
    EXPECT_EQ(files["SPELSTAK.DAY"], "12-24-2026\r\nJane Doe\r\n");
  }
}

// Day files as a sysop's editor leaves them: the plays already in them are
// counted, and the new play gets a line of its own that every reader sees.
TEST(DailyLimit, HandEditedFileKeepsItsPlays) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"12-24-2026\nJane Doe\n", "12-24-2026\nJane Doe\nJane Doe\r\n"},
      {"12-24-2026\r\nJane Doe", "12-24-2026\r\nJane Doe\r\nJane Doe\r\n"},
      {"12-24-2026\r\nJane Doe\r\n\x1A", "12-24-2026\r\nJane Doe\r\nJane Doe\r\n"},
      {"12-24-2026\r\nJane Doe\x1A", "12-24-2026\r\nJane Doe\r\nJane Doe\r\n"},
      {"\xEF\xBB\xBF"
       "12-24-2026\r\nJane Doe\r\n",
       "12-24-2026\r\nJane Doe\r\nJane Doe\r\n"},
      // A stray quote would take in every later play: it is closed first.
      {"12-24-2026\r\nJane Doe\r\n\"Smith, \r\n", "12-24-2026\r\nJane Doe\r\n\"Smith, \r\n\"\r\nJane Doe\r\n"},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> files{{"SPELSTAK.DAY", c.before}};
    Check check = RunCheck(files, "2");
    EXPECT_EQ(check.plays, 2) << Escaped(c.before);
    EXPECT_EQ(Escaped(files["SPELSTAK.DAY"]), Escaped(c.after));
    EXPECT_TRUE(RunCheck(files, "2").refused) << Escaped(c.before);
  }
}

TEST(DailyLimit, NoLimitNeverTouchesTheFile) {
  std::map<std::string, std::string> files;
  Check c = RunCheck(files, "U");
  EXPECT_FALSE(c.refused);
  EXPECT_EQ(c.plays, 0);
  EXPECT_TRUE(files.empty());
}

TEST(DailyLimit, ZeroOrWordsRefuseEveryCall) {
  for (const char* limit : {"0", "NO"}) {
    std::map<std::string, std::string> files;
    EXPECT_TRUE(RunCheck(files, limit).refused) << limit;
    EXPECT_TRUE(RunCheck(files, limit).refused) << limit;
    EXPECT_EQ(files["SPELSTAK.DAY"], "12-24-2026\r\nJane Doe\r\nJane Doe\r\n");
  }
}

TEST(DailyLimit, NameWithACommaIsCounted) {
  std::map<std::string, std::string> files;
  RunCheck(files, "5", "Doe, Jane");
  RunCheck(files, "5", "Doe");
  Check c = RunCheck(files, "5", "Doe, Jane");
  EXPECT_EQ(c.plays, 2);
  EXPECT_EQ(files["SPELSTAK.DAY"], "12-24-2026\r\n\"Doe, Jane\"\r\nDoe\r\n\"Doe, Jane\"\r\n");
}

}  // namespace
}  // namespace spelstak
