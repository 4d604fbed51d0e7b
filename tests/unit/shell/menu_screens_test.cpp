// The welcome screen, the main menu, the instructions pager and the banner,
// played by a plain remote caller whose answers wait on the fake line.
#include "shell/menu_screens.h"

#include <gtest/gtest.h>

#include "door/door_error.h"
#include "support/raised.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

const std::string kLine = "\r\n\r";
const std::string kPause = "Press [Enter] to continue... ";

TEST(Welcome, FillsThePageAroundThePause) {
  TestCall t;
  t.CallerTypes("\r");
  EXPECT_FALSE(t.Run(ShowWelcome));
  std::string blankLine = std::string(39, ' ') + kLine;
  std::string expected = "\n\n\n" + kLine + kLine + kLine + kLine + std::string(29, ' ') + "Welcome to Spellstake" +
                         kLine + std::string(35, ' ') + "Ver. 3.0" + kLine;
  for (int i = 0; i < 17; ++i) expected += blankLine;
  expected += kPause + kLine + blankLine;  // one more line after the pause
  EXPECT_EQ(Escaped(t.Sent()), Escaped(expected));
}

TEST(MainMenu, ChoicesTrimmedAndUpperCased) {
  struct {
    std::string typed;
    int menus;  // times the menu is drawn before the call ends
  } cases[] = {
      {"q\r", 1},       {"  Q  \r", 1},       {"\rq\r", 2},
      {"quit\rq\r", 2}, {"x\r s \r\rq\r", 3},  // the standings end with a pause
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Escaped(c.typed));
    TestCall t;
    t.CallerTypes(c.typed + "n\r");  // no final scores
    EXPECT_TRUE(t.Run(RunMainMenu));
    EXPECT_EQ(Occurrences(t.Sent(), "What will it be?"), c.menus);
  }
}

TEST(MainMenu, LayoutOfTheMenu) {
  TestCall t;
  t.CallerTypes("q\rn\r");
  EXPECT_TRUE(t.Run(RunMainMenu));
  auto centred = [](const std::string& text) { return std::string((79 - text.size()) / 2, ' ') + text; };
  std::string menu = "\n\n\n" + kLine + kLine + kLine + kLine;
  for (const char* text : {"**********************", "Spellstake", "**********************"})
    menu += centred(text) + kLine;
  menu += kLine + kLine + kLine;
  for (const char* text : {"<I>nstructions  ", "<S>ee Scores    ", "<B>egin The Game", "<Q>uit To BBS   "})
    menu += centred(text) + kLine;
  menu += kLine + centred("What will it be?") + " q" + kLine;
  std::string sent = t.Sent();
  EXPECT_EQ(Escaped(sent.substr(0, menu.size())), Escaped(menu));

  TestCall ansi({.ansi = true});
  ansi.CallerTypes("q\rn\r");
  ansi.Run(RunMainMenu);
  sent = ansi.Sent();
  for (const char* coloured : {"\x1b[1;31;40m***", "\x1b[1;34;40m***", "\x1b[1;37;40mSpellstake", "\x1b[1;32;40m<I>",
                               "\x1b[1;36;40m<S>", "\x1b[1;35;40m<B>", "\x1b[1;31;40m<Q>", "\x1b[1;33;40mWhat"})
    EXPECT_NE(sent.find(coloured), std::string::npos) << Escaped(coloured);
}

// The instructions file: numbered lines, mixing CR LF and LF line ends, the
// last without one.
std::string Instructions(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i) {
    text += "Line " + std::to_string(i);
    if (i < lines) text += i % 2 ? "\r\n" : "\n";
  }
  return text;
}

TEST(Instructions, PagesPromptsAndClosingPause) {
  const std::string kPrompt = "Press ENTER to continue... or E to end. ";
  struct {
    int lines;
    std::string typed;
    int prompts;
    int lastShown;
    bool pause;
  } cases[] = {
      {0, "", 0, 0, false},        // empty file: no prompt, no pause
      {5, "\r", 0, 5, true},       // a partial first page
      {20, "\r\r", 1, 20, true},   // prompt after line 20, Enter, pause on the empty page
      {45, "e\r\r", 1, 20, true},  // "e" stops like "E"
      {44, "\r\r", 2, 44, false},  // a later page of exactly two lines: no pause
      {43, "\r\r\r", 2, 43, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    TestCall t;
    t.machine.disk.Put("SPELSTAK.INS", Instructions(c.lines));
    t.CallerTypes(c.typed);
    EXPECT_FALSE(t.Run(ShowInstructions));
    std::string sent = t.Sent();
    EXPECT_EQ(Occurrences(sent, kPrompt), c.prompts);
    EXPECT_EQ(Occurrences(sent, kPause), c.pause ? 1 : 0);
    if (c.lines > 0) {
      EXPECT_NE(sent.find("Line " + std::to_string(c.lastShown) + kLine), std::string::npos);
      EXPECT_EQ(sent.find("Line " + std::to_string(c.lastShown + 1) + kLine), std::string::npos);
    }
    // The first page holds 20 lines, later pages 22.
    if (c.prompts > 0) {
      EXPECT_NE(sent.find("Line 20" + kLine + kPrompt), std::string::npos);
    }
    if (c.prompts > 1) {
      EXPECT_NE(sent.find("Line 42" + kLine + kPrompt), std::string::npos);
    }
    EXPECT_EQ(t.machine.serial.toDoor, "");
  }
}

// A line longer than the part the pager reads at a time still reaches the
// caller and the screen as the one cyan piece it is in the file.
TEST(Instructions, ALineLongerThanAPartIsShownWhole) {
  const std::string longLine(150000, 'x');
  TestCall plain;
  plain.machine.disk.Put("SPELSTAK.INS", longLine + "\r\nshort");
  plain.CallerTypes("\r");
  EXPECT_FALSE(plain.Run(ShowInstructions));
  EXPECT_TRUE(plain.Sent() == "\n\n\n" + longLine + kLine + "short" + kLine + kPause + kLine);

  TestCall ansi({.ansi = true});
  ansi.machine.disk.Put("SPELSTAK.INS", longLine);
  ansi.CallerTypes("\r");
  EXPECT_FALSE(ansi.Run(ShowInstructions));
  const std::string sent = ansi.Sent();
  EXPECT_EQ(Occurrences(sent, "\x1b[1;36;40m"), 2);  // the line's and the pause's " to continue..."
  EXPECT_NE(sent.find("\x1b[1;36;40m" + longLine + "\x1b[1;37;40m\x1b[1;37;40m\r\n\r"), std::string::npos);
  EXPECT_EQ(ansi.call.screen.At(4, 80).fg, 11);  // the line's wrapped rows in cyan
}

TEST(Instructions, MissingFileIsErrorFiftyThree) {
  TestCall t;
  EXPECT_DOOR_ERROR(ShowInstructions(t.call), 53);
}

TEST(ReleaseBanner, FiveSecondsAcrossMidnightKeepingKeys) {
  TestCall t({.ansi = true});
  t.machine.clock.now = 86400 - 2;
  t.call.callState.endTime = t.machine.clock.now + 3600;
  t.CallerTypes("q\r");
  t.machine.clock.onWait = [&](FakeClock& clock) {
    if (clock.now < 86400) t.machine.console.Type("k");
  };
  EXPECT_FALSE(t.Run(ShowReleaseBanner));
  EXPECT_DOUBLE_EQ(t.machine.clock.now, 86400 + 3);
  EXPECT_EQ(t.machine.serial.toDoor, "q\r");  // the caller's keys wait for the next prompt
  ASSERT_EQ(t.call.answers.localKeys.size(), 1u);
  EXPECT_EQ(t.call.answers.localKeys.front(), "k");
  const ScreenModel& s = t.call.screen;
  EXPECT_EQ(s.RowText(11).substr(21, 37), " Watch for future Tallowfen Releases ");
  EXPECT_EQ(s.At(11, 22).bg, 1);
}

TEST(ReleaseBanner, HangUpCutsTheWaitShort) {
  for (bool remote : {true, false}) {
    SCOPED_TRACE(remote ? "remote: carrier lost" : "local: hang-up signal");
    TestCall t({.remote = remote});
    double start = t.machine.clock.now;
    t.machine.clock.onWait = [&](FakeClock& clock) {
      if (clock.waits > 1) return;
      if (remote)
        t.machine.serial.carrier = false;
      else
        t.machine.console.hangup = true;
      clock.now -= 4;  // the hang-up wakes the 5-second wait after one second
    };
    EXPECT_FALSE(t.Run(ShowReleaseBanner));  // left to the carrier check of the menu's first line
    EXPECT_EQ(t.machine.clock.waits, 1);
    EXPECT_DOUBLE_EQ(t.machine.clock.now - start, 1);
  }
}

TEST(ReleaseBanner, FTenDuringTheWait) {
  TestCall t;
  t.machine.clock.onWait = [&](FakeClock&) { t.machine.console.Key(kKeyF10); };
  EXPECT_TRUE(t.Run(ShowReleaseBanner));
  EXPECT_NE(t.Sent().find("Sysop has requested that you return to Test BBS . . ."), std::string::npos);
}

}  // namespace
}  // namespace spelstak
