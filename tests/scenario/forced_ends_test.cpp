// Forced ends in the middle of the menu screen: the time running out while
// the screen is drawn, the carrier dropping while an answer is awaited, and
// the sysop's F10 while the caller is typing, and a file error in the finish
// that follows a forced end. The fake line's onWrite and the fake clock's
// onWait hooks make each happen at the chosen moment.
#include <gtest/gtest.h>

#include "shell/menu_screens.h"
#include "shell/startup.h"
#include "support/config_file.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

TEST(ForcedEnds, TimeLimitReachedInTheMiddleOfAScreen) {
  TestCall t;
  t.machine.serial.onWrite = [&](FakeSerial& serial) {
    if (serial.sent.find("Spellstake") != std::string::npos) t.machine.clock.now = t.call.callState.endTime + 1;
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
  EXPECT_TRUE(t.call.callState.callEnding);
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
  EXPECT_NE(t.machine.disk.File("SPELSTAK.BAD").find("Jane Doe Dropped Carrier on 12-24-2026 at 12:00:"),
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
  EXPECT_FALSE(t.call.callState.callEnding);  // straight to the close, no finishing
  EXPECT_EQ(t.closedStatus, 0);
}

// A local call has no carrier: a hang-up signal (the sysop's window closed, a
// kill) ends it at the next check like the time limit does: finished without
// waiting for anyone, the record saved, no carrier log line.
TEST(ForcedEnds, HangUpSignalEndsALocalCall) {
  FakeMachine m;
  m.disk.Put("SPELSTAK.cfg", ConfigFile{}.Drop("/bbs/drop.sys").Text());
  m.console.Type("\r\r");  // welcome and statistics pauses
  int waitsAtSignal = -1;
  m.clock.onWait = [&](FakeClock& clock) {
    if (waitsAtSignal >= 0) return;
    EXPECT_TRUE(m.console.keys.empty());  // waiting at the menu
    m.console.hangup = true;
    waitsAtSignal = clock.waits;
  };
  EXPECT_EQ(RunDoor(m.platform, "LOCAL"), 0);
  EXPECT_EQ(m.clock.waits, waitsAtSignal);  // no pass waited after the signal
  EXPECT_NE(m.disk.File("SPELSTAK.PLY").find("John Smith"), std::string::npos);
  EXPECT_FALSE(m.disk.Has("SPELSTAK.BAD"));
  EXPECT_FALSE(m.disk.Has("SPELSTAK.ERR"));
  // FinishCall ran through (its save, its bulletins line) to the closing lines.
  const ScreenModel& s = m.console.lastRendered;
  std::string screen;
  for (int r = 1; r <= 23; ++r) screen += s.RowTrimmed(r) + "|";
  EXPECT_NE(screen.find("Making the Bulletins... Please wait ....."), std::string::npos) << screen;
  EXPECT_NE(screen.find("Returning to DOS.|Please wait for the BBS to reload . . .|"), std::string::npos) << screen;
}

}  // namespace
}  // namespace spelstak

namespace spelstak {
namespace {

// A file error inside the FinishCall that a forced end runs goes to the error
// trap as any other: silently after a lost carrier (the trap is disarmed),
// reported, logged and closed after the time limit.
TEST(ForcedEnds, AFileErrorWhileFinishingGoesToTheTrap) {
  for (bool carrier : {true, false}) {
    SCOPED_TRACE(carrier ? "carrier lost" : "time up");
    FakeMachine m;
    m.disk.Put("door.cfg", ConfigFile{}.Drop("/bbs/drop.sys").Text());
    m.disk.Put("/bbs/drop.sys", "x\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nFALSE\r\n10\r\n");
    m.serial.CallerTypes("\r\r");  // welcome and statistics pauses
    bool ended = false;
    m.clock.onWait = [&](FakeClock& clock) {
      if (ended || m.serial.sent.find("What will it be?") == std::string::npos) return;
      ended = true;
      m.disk.Erase("SPELSTAK.PLY");  // the save in FinishCall cannot read it
      if (carrier)
        m.serial.carrier = false;
      else
        clock.now += 3600;
    };
    EXPECT_EQ(RunDoor(m.platform, "door.cfg", {{1, "/dev/fake"}}), kExitFailure);
    ASSERT_TRUE(ended);
    const std::string sent = m.serial.sent.substr(m.serial.sent.find("What will it be?"));
    if (carrier) {
      EXPECT_FALSE(m.disk.Has("SPELSTAK.ERR"));
      EXPECT_EQ(sent, "What will it be? ");  // nothing more reached the line
    } else {
      EXPECT_NE(m.disk.File("SPELSTAK.ERR").find("Spellstake ERROR 53 at line 0"), std::string::npos);
      EXPECT_NE(sent.find(">< You have exceeded your time limit ><"), std::string::npos);
      EXPECT_NE(sent.find("Error  53 in line  0\r\n\rFile not found\r\n\rClosing the Spellstake DOOR"),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace spelstak
