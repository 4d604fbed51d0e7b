// The output operations: the bytes an ANSI and a plain caller receive, what
// the local screen shows, and that nothing reaches the line in local mode.
#include "door/output.h"

#include <gtest/gtest.h>

#include "door/answers.h"
#include "door/caller_line.h"

#include "support/test_call.h"

namespace spelstak {
namespace {

// The ANSI caller gets CR LF CR between two white colour codes even for an empty text. The plain
// caller gets neither code, and its yellow "Hi" goes out bare.
TEST(Output, WhiteLineToAnsiAndPlainCallers) {
  TestCall ansi({.ansi = true});
  ShowWhiteLine(ansi.call, std::string());
  EXPECT_EQ(Escaped(ansi.Sent()), "\\e[1;37;40m\\r\\n\\r\\e[1;37;40m");
  TestCall plain;
  ShowYellow(plain.call, "Hi");
  ShowWhiteLine(plain.call, "");
  EXPECT_EQ(Escaped(plain.Sent()), "Hi\\r\\n\\r");
  EXPECT_EQ(plain.call.screen.RowTrimmed(1), "Hi");
  // The extra CR after the line end returns to column 1 without feeding again, so the cursor is
  // one row down, not two.
  EXPECT_EQ(plain.call.screen.CursorRow(), 2);
}

// On a line that gathers, a screen up to its prompt leaves in one write when
// the door waits for the answer, and a long text leaves every few KB.
TEST(Output, GatheredUntilTheDoorWaits) {
  TestCall t({.ansi = true});
  t.machine.serial.gathers = true;
  std::vector<std::string> sentAtWait;
  std::vector<int> flushesAtWait;
  t.machine.clock.wakeAt = {t.machine.clock.now + 1, t.machine.clock.now + 2};
  t.machine.clock.onWait = [&](FakeClock&) {
    sentAtWait.push_back(t.machine.serial.sent);
    flushesAtWait.push_back(t.machine.serial.flushes);
    t.CallerTypes(sentAtWait.size() == 1 ? "y" : "\r");
  };
  t.Run([&](Call& call) {
    ShowRed(call, "Red");
    ShowWhiteLine(call, "");
    ShowGreen(call, "Green");
    (void)ReadAnswer(call, "Well?");
  });
  ASSERT_EQ(sentAtWait.size(), 2u);
  EXPECT_EQ(flushesAtWait, (std::vector<int>{1, 2}));
  EXPECT_NE(sentAtWait[0].find("Red"), std::string::npos);
  const std::string prompt = "\x1b[1;37;40mWell? \x1b[1;37;40m";
  ASSERT_GE(sentAtWait[0].size(), prompt.size());
  EXPECT_EQ(Escaped(sentAtWait[0].substr(sentAtWait[0].size() - prompt.size())), Escaped(prompt));
  // The echoed key left before the door waited again.
  EXPECT_EQ(Escaped(sentAtWait[1].substr(sentAtWait[0].size())), Escaped("\x1b[1;37;40my\x1b[1;37;40m"));

  TestCall longText;
  longText.machine.serial.gathers = true;
  for (int i = 0; i < 100; ++i) ShowWhite(longText.call, std::string(100, 'x'));
  EXPECT_GE(longText.machine.serial.flushes, 2);
  EXPECT_LE(longText.machine.serial.flushes, 3);
  EXPECT_LT(longText.machine.serial.held.size(), 4096u);
}

TEST(Output, EachColourOperation) {
  using Op = void (*)(DoorCall&, std::string_view);
  struct Case {
    Op op;
    int fg, bg;
    const char* code;
  } cases[] = {
      {ShowWhite, 15, 0, "1;37;40m"},       {ShowCyan, 11, 0, "1;36;40m"},       {ShowGreen, 10, 0, "1;32;40m"},
      {ShowYellow, 14, 0, "1;33;40m"},      {ShowRed, 12, 0, "1;31;40m"},        {ShowMagenta, 13, 0, "1;35;40m"},
      {ShowBlue, 9, 0, "1;34;40m"},         {ShowCyanOnBlue, 11, 1, "1;36;44m"}, {ShowYellowOnBlue, 14, 1, "1;33;44m"},
      {ShowWhiteOnBlue, 15, 1, "1;37;44m"}, {ShowWhiteOnRed, 15, 4, "1;37;41m"},
  };
  // Each piece is a view into a longer line: only its own bytes are shown.
  const std::string line = "Hi there";
  const std::string_view first = std::string_view(line).substr(0, 2), second = std::string_view(line).substr(3);
  for (const Case& c : cases) {
    TestCall ansi({.ansi = true});
    c.op(ansi.call, first);
    EXPECT_EQ(ansi.Sent(), std::string("\x1b[") + c.code + "Hi\x1b[1;37;40m") << c.code;
    const Cell& cell = ansi.call.screen.At(1, 1);
    EXPECT_EQ(cell.ch, 'H');
    EXPECT_EQ(cell.fg, c.fg) << c.code;
    EXPECT_EQ(cell.bg, c.bg) << c.code;
    EXPECT_EQ(ansi.call.screen.Foreground(), 15);
    EXPECT_EQ(ansi.call.screen.Background(), 0);

    // The next piece carries nothing of the one before.
    c.op(ansi.call, second);
    EXPECT_EQ(ansi.Sent(), std::string("\x1b[") + c.code + "there\x1b[1;37;40m") << c.code;
    EXPECT_EQ(ansi.call.screen.At(1, 3).ch, 't') << c.code;

    TestCall plain;
    c.op(plain.call, first);
    c.op(plain.call, second);
    EXPECT_EQ(plain.Sent(), "Hithere") << c.code;
  }
}

// A remote call whose carrier was lost (lineClosed) goes on as a local one:
// still remote (not localMode), with nothing more to or from its line.
TEST(Output, NothingToTheLineInLocalModeBeforeThePortOpensOrOnceItIsClosed) {
  TestCall local({.remote = false});
  TestCall unopened({.ansi = true});
  unopened.call.portOpen = false;
  TestCall closed;
  closed.call.callState.lineClosed = true;
  for (TestCall* t : {&local, &unopened, &closed}) {
    Call& call = t->call;
    ShowRed(call, "x");
    ShowWhiteLine(call, "line");
    PadToCenter(call, "abc");
    EraseLastChar(call);
    ClearScreen(call);
    ShowPressEnter(call);
    EXPECT_EQ(t->Sent(), "");
    EXPECT_EQ(t->machine.serial.writes, 0);
  }
  // A plain caller's clear screen brings no line ends once the line is closed.
  EXPECT_EQ(closed.call.screen.CursorRow(), 1);
  EXPECT_FALSE(closed.call.callState.localMode);
  closed.CallerTypes("x");
  EXPECT_EQ(ReadCallerByte(closed.call), "");
  // Locally the pending line end is never added: only the text's own CR.
  ShowWhiteLine(local.call, "one");
  ShowWhite(local.call, "two");
  EXPECT_EQ(local.call.screen.RowTrimmed(2), "two");
}

// The blanks come to half of 79 less the length, rounded down: 34 for 11, none for 78 or 79. Those
// two lengths still send an ANSI caller the colour codes, while 80 sends nothing.
TEST(Output, PadToCenter) {
  struct Case {
    size_t length;
    std::string plain;  // to a plain caller
    std::string ansi;
  } cases[] = {
      {11, std::string(34, ' '), "\x1b[1;37;40m" + std::string(34, ' ') + "\x1b[1;37;40m"},
      {78, "", "\x1b[1;37;40m\x1b[1;37;40m"},
      {79, "", "\x1b[1;37;40m\x1b[1;37;40m"},
      {80, "", ""},
  };
  for (const Case& c : cases) {
    std::string text(c.length, 'w');
    TestCall plain, ansi({.ansi = true});
    PadToCenter(plain.call, text);
    PadToCenter(ansi.call, text);
    EXPECT_EQ(text.size(), c.length);  // left as it was
    EXPECT_EQ(plain.Sent(), c.plain) << c.length;
    EXPECT_EQ(ansi.Sent(), c.ansi) << c.length;
    EXPECT_EQ(plain.call.screen.CursorCol(), 1 + static_cast<int>(c.plain.size()));
  }
}

TEST(Output, EraseLastChar) {
  TestCall t({.ansi = true});
  ShowWhite(t.call, "ab");
  // Sent() also empties what it returns, so the next check sees the erase alone.
  t.Sent();
  EraseLastChar(t.call);
  // The blank overwrites the "b" and the second backspace steps back onto it, leaving the cursor
  // in column 2.
  EXPECT_EQ(Escaped(t.Sent()), "\\b \\b");
  EXPECT_EQ(t.call.screen.RowTrimmed(1), "a");
  EXPECT_EQ(t.call.screen.CursorCol(), 2);
}

TEST(Output, ClearScreen) {
  TestCall ansi({.ansi = true});
  ShowWhiteLine(ansi.call, "old");
  ansi.call.callState.lineCount = 9;
  ansi.Sent();
  ClearScreen(ansi.call);
  EXPECT_EQ(Escaped(ansi.Sent()), "\\e[2J\\e[H\\e[1;37;40m");
  EXPECT_EQ(ansi.call.screen.RowTrimmed(1), "");
  EXPECT_EQ(ansi.call.screen.CursorRow(), 1);
  EXPECT_EQ(ansi.call.callState.lineCount, 0);

  TestCall plain;
  ClearScreen(plain.call);
  EXPECT_EQ(Escaped(plain.Sent()), "\\n\\n\\n");
  EXPECT_EQ(plain.call.screen.CursorRow(), 4);

  TestCall local({.remote = false});
  ClearScreen(local.call);
  EXPECT_EQ(local.call.screen.CursorRow(), 1);
}

TEST(Output, PressEnterAndIdleWarning) {
  TestCall ansi({.ansi = true});
  ShowPressEnter(ansi.call);
  EXPECT_EQ(Escaped(ansi.Sent()),
            "\\e[1;37;40mPress \\e[1;37;40m\\e[1;32;40m[\\e[1;37;40m\\e[1;33;40mEnter\\e[1;37;40m"
            "\\e[1;32;40m]\\e[1;37;40m\\e[1;36;40m to continue...\\e[1;37;40m");
  EXPECT_EQ(ansi.call.screen.RowTrimmed(1), "Press [Enter] to continue...");

  TestCall plain;
  ShowIdleWarning(plain.call, "You have not input anything in ");
  // The caller of ShowIdleWarning supplies just the start of the first sentence; the "2 minutes!!"
  // and the rest are added to it.
  EXPECT_EQ(plain.Sent(),
            "\r\n\rYou have not input anything in 2 minutes!!\r\n\r"
            "You have 1 minute to enter a command \r\n\r"
            "or you will be returned to the BBS!!\r\n\r");
}

}  // namespace
}  // namespace spelstak
