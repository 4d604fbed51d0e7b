// Forced ends in the middle of the menu screen: the time running out while
// the screen is drawn, the carrier dropping while an answer is awaited, and
// the sysop's F10 while the caller is typing. The fake line's onWrite and the
// fake clock's onWait hooks make each happen at the chosen moment.
#include <gtest/gtest.h>

#include "shell/menu_screens.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

TEST(ForcedEnds, TimeLimitReachedInTheMiddleOfAScreen) {
  TestCall t;
  t.machine.serial.onWrite = [&](FakeSerial& serial) {
    if (serial.sent.find("Spellstake") != std::string::npos) t.machine.clock.now = t.call.cs.endTime + 1;
  };
  EXPECT_TRUE(t.Run(RunMainMenu));
  std::string sent = t.Sent();
  size_t title = sent.find("Spellstake");
  ASSERT_NE(title, std::string::npos);
  // The clock passes the end during the title's line; the next line's check
  // ends the call before that line is ended.
  std::string expected = "Spellstake\r\n\r" + std::string(28, ' ') + "**********************" +
                         "\r\n\r>< You have exceeded your time limit ><";
  EXPECT_EQ(Escaped(sent.substr(title, expected.size())), Escaped(expected));
  EXPECT_EQ(sent.find("<I>nstructions"), std::string::npos);  // the rest of the screen never came
  EXPECT_EQ(t.call.cs.callEnding, 1);
}

TEST(ForcedEnds, CarrierLostWhileAnAnswerIsAwaited) {
  TestCall t;
  t.CallerTypes("s");
  int writesAtLoss = -1;
  t.machine.clock.onWait = [&](FakeClock&) {
    if (writesAtLoss < 0) {
      t.machine.serial.carrier = false;
      writesAtLoss = t.machine.serial.writes;
    }
  };
  EXPECT_TRUE(t.Run(RunMainMenu));
  EXPECT_EQ(t.machine.serial.writes, writesAtLoss);  // nothing more went to the line
  EXPECT_NE(t.machine.files.files["SPELSTAK.BAD"].find("Jane Doe Dropped Carrier on 12-24-2026 at 12:00:"),
            std::string::npos);
  EXPECT_FALSE(t.call.trap.armed);
}

TEST(ForcedEnds, FTenWhileTheCallerTypes) {
  TestCall t;
  t.CallerTypes("s");
  t.machine.clock.onWait = [&](FakeClock&) { t.machine.console.Key(kKeyF10); };
  EXPECT_TRUE(t.Run(RunMainMenu));
  std::string sent = t.Sent();
  size_t prompt = sent.find("What will it be? s");
  size_t notice = sent.find("Sysop has requested that you return to Test BBS . . .");
  ASSERT_NE(prompt, std::string::npos);
  ASSERT_NE(notice, std::string::npos);
  EXPECT_LT(prompt, notice);
  EXPECT_EQ(t.call.cs.callEnding, 0);  // straight to the close, no finishing
  EXPECT_EQ(t.closedStatus, 0);
}

}  // namespace
}  // namespace spelstak
