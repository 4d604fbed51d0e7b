// The time limit, the minutes tag and the carrier watch.
#include "shell/time_limit.h"

#include <gtest/gtest.h>

#include "door/status_line.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

// The whole minutes are cut, not rounded: 179 seconds is 2.98 minutes and shows 2, while 59
// seconds shows 0. Exactly 180 seconds still gives no tag, so the bound is strict.
TEST(MinutesTag, OnlyInTheLastThreeMinutes) {
  struct {
    double secondsLeft;
    std::string tag;
  } cases[] = {{181, ""}, {180, ""}, {179, " <2 min> "}, {59, " <0 min> "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondsLeft);
    TestCall t({.minutesLeft = c.secondsLeft / 60});
    UpdateTimeLeft(t.call);
    ShowMinutesTag(t.call);
    EXPECT_EQ(t.Sent(), c.tag);
    if (c.tag.empty()) continue;
    // Showing the tag clears this flag, which is why the second call sends nothing. The next
    // UpdateTimeLeft brings the tag back with the same minutes, as the clock has not moved.
    EXPECT_FALSE(t.call.callState.timeNearlyUp);
    ShowMinutesTag(t.call);  // used up until the status line is refreshed
    EXPECT_EQ(t.Sent(), "");
    UpdateTimeLeft(t.call);
    ShowMinutesTag(t.call);
    EXPECT_EQ(t.Sent(), c.tag);
  }
}

TEST(TimeLimit, EndsTheCallOnlyOncePastTheEnd) {
  TestCall t({.minutesLeft = 1});
  t.machine.clock.Advance(60);  // exactly at the end: not past it
  EXPECT_FALSE(t.Run(CheckTimeLimit));
  EXPECT_EQ(t.Sent(), "");

  t.machine.clock.Advance(0.5);
  EXPECT_TRUE(t.Run(CheckTimeLimit));
  EXPECT_TRUE(t.call.callState.callEnding);
  // The 42 characters are the 3 line-end bytes and the 39 of the notice; whatever the call's
  // ending sends after them is not compared.
  EXPECT_EQ(Escaped(t.Sent().substr(0, 42)), "\\r\\n\\r>< You have exceeded your time limit ><");
}

TEST(Carrier, LossAtAPromptLogsAndSendsNothingMore) {
  struct {
    std::string bbsName;
    // The notice is 31 characters, so a 50-character name makes 81, wider than the 80-column row.
    // The padding must then stop at 0 instead of going below it.
    size_t blanks;
  } cases[] = {{"Spitfire BB", 20}, {std::string(50, 'B'), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bbsName);
    TestCall t({.bbsName = c.bbsName});
    t.machine.clock.start = CivilTime{2027, 1, 31, 23, 5, 59};
    // An entry already in the log shows that the new one is appended, not written over it.
    t.machine.disk.Put("SPELSTAK.BAD", "Old Caller Dropped Carrier on 01-30-2027 at 10:00:00\r\n");
    EXPECT_FALSE(t.Run(CheckCarrier));  // carrier present: nothing happens
    t.machine.serial.carrier = false;
    t.call.answers.typed = "N";  // the final scores stay off the screen
    // Counted just before the loss is noticed, so the comparison covers only what that one check
    // does.
    int writes = t.machine.serial.writes;

    EXPECT_TRUE(t.Run(CheckCarrier));
    EXPECT_EQ(t.machine.serial.writes, writes);  // not one more write to the port
    EXPECT_TRUE(t.call.callState.lineClosed);
    EXPECT_FALSE(t.call.callState.localMode);  // a remote call still, whose line is closed
    EXPECT_TRUE(t.call.callState.callEnding);
    EXPECT_FALSE(t.call.trap.armed);
    EXPECT_EQ(t.machine.disk.File("SPELSTAK.BAD"),
              "Old Caller Dropped Carrier on 01-30-2027 at 10:00:00\r\n"
              "Jane Doe Dropped Carrier on 01-31-2027 at 23:05:59\r\n");
    const ScreenModel& s = t.call.screen;
    std::string notice = "Carrier Dropped - Returning to ";
    EXPECT_EQ(s.RowText(5).substr(0, c.blanks + notice.size()), std::string(c.blanks, ' ') + notice);
    // Screen columns count from 1, so the notice starts one past the blanks.
    EXPECT_EQ(s.At(5, static_cast<int>(c.blanks) + 1).bg, 4);
  }
}

TEST(Carrier, NeverLookedAtInLocalMode) {
  TestCall t({.remote = false});
  t.machine.serial.carrier = false;
  EXPECT_FALSE(t.Run(CheckCarrier));
  EXPECT_FALSE(t.call.callState.callEnding);
  EXPECT_FALSE(t.machine.disk.Has("SPELSTAK.BAD"));
}

}  // namespace
}  // namespace spelstak
