// Sysop chat and the recall notice. Both sides' keys are scripted: the
// caller's on the fake serial line, the sysop's on the fake console; keys
// that must arrive later come from the clock's onWait hook, which runs each
// time the chat finds nothing to do and waits.
#include "door/chat.h"

#include <gtest/gtest.h>

#include "door/answers.h"
#include "door/hot_keys.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

const std::string kEsc = "\x1b";
const std::string kLine = "\r\n\r";

TEST(Chat, BothSidesInTheirColoursUntilTheSysopsEsc) {
  TestCall t;
  t.CallerTypes("hi " + kEsc + "x");  // the caller's ESC is swallowed
  t.machine.console.Type("y");
  t.machine.console.Key(kKeyF7);  // a second F7 is not handled
  t.machine.console.Type("o" + kEsc);
  t.Run([](Call& c) { RunChat(c, ""); });

  EXPECT_EQ(Escaped(t.Sent()),
            Escaped(kLine + "<Chat Mode Engaged>" + kLine + kLine + "hi yxo" + kLine + "<Chat Mode Ended>" + kLine));
  const ScreenModel& s = t.call.screen;
  EXPECT_EQ(s.RowTrimmed(2), "<Chat Mode Engaged>");
  EXPECT_EQ(s.RowTrimmed(3), "Sysop, press ESC to exit.");
  EXPECT_EQ(s.At(3, 14).fg, 14);  // ESC in yellow
  EXPECT_EQ(s.RowTrimmed(4), "hi yxo");
  EXPECT_EQ(s.At(4, 1).fg, 11);  // caller in cyan
  EXPECT_EQ(s.At(4, 4).fg, 15);  // sysop in white
  EXPECT_EQ(s.RowTrimmed(5), "<Chat Mode Ended>");
}

TEST(Chat, EditingWrapAndDroppedBytes) {
  TestCall t;
  // Backspace and DEL, then bytes the caller may not send, then a wrap past column 72.
  t.CallerTypes(
      "ab\b\x01\x7f\xff"
      "ac" +
      std::string(70, 'x') + " y\r" + "z");
  int waits = 0;
  t.machine.clock.onWait = [&](FakeClock&) {
    if (++waits == 1) t.machine.console.Type("\bk\r" + kEsc);
  };
  t.Run([](Call& c) { RunChat(c, ""); });

  std::string sent = t.Sent();
  std::string body = sent.substr(2 * kLine.size() + 19 + kLine.size());
  EXPECT_EQ(Escaped(body), Escaped("ab\b \b\b \bac" + std::string(70, 'x') + kLine + kLine + "y" + kLine + kLine + "z" +
                                   "\b \bk" + kLine + kLine + kLine + "<Chat Mode Ended>" + kLine));
  const ScreenModel& s = t.call.screen;
  EXPECT_EQ(s.RowTrimmed(4), "ac" + std::string(70, 'x'));  // the blank in column 73 broke the line
  EXPECT_EQ(s.RowTrimmed(5), "");
  EXPECT_EQ(s.RowTrimmed(6), "y");
  EXPECT_EQ(s.RowTrimmed(8), "k");  // the sysop's backspace took the caller's z
}

TEST(Chat, ClockStandsStillAndThePauseFollows) {
  TestCall t;
  double before = t.call.callState.endTime - t.machine.clock.now;
  int waits = 0;
  t.machine.clock.onWait = [&](FakeClock& clock) {
    if (++waits == 1) {
      clock.Advance(600);  // ten minutes of chat
      t.machine.console.Type(kEsc);
    } else if (t.machine.serial.toDoor.empty()) {
      t.CallerTypes("\r");  // the caller's Enter at the continue pause
    }
  };
  t.machine.console.Key(kKeyF7);
  EXPECT_FALSE(t.Run(ServiceHotKeys));
  EXPECT_GE(t.machine.clock.now - 43200, 600);
  EXPECT_NEAR(t.call.callState.endTime - t.machine.clock.now, before, 1.0);
  EXPECT_FALSE(t.call.hotKeys.inChat);
  std::string sent = t.Sent();
  EXPECT_NE(sent.find("<Chat Mode Ended>" + kLine + "Press [Enter] to continue... " + kLine), std::string::npos)
      << Escaped(sent);
}

TEST(Chat, SleepsUntilTheNextKey) {
  TestCall t;
  const double start = t.machine.clock.now;
  t.machine.clock.wakeAt = {start + 300, start + 600};  // the keys below end the door's sleep then
  t.machine.clock.onWait = [&](FakeClock& c) {
    if (c.now == start + 300) t.CallerTypes("x");
    if (c.now == start + 600) t.machine.console.Type(kEsc);
  };
  t.Run([](Call& c) { RunChat(c, ""); });
  // One sleep until each key and one in which it is taken: no polling in short passes.
  EXPECT_EQ(t.machine.clock.waits, 4);
  EXPECT_EQ(t.machine.clock.now, start + 600);
  EXPECT_NE(t.Sent().find("x" + kLine + "<Chat Mode Ended>"), std::string::npos);
}

TEST(Chat, EndsWhenTheSysopCanNoLongerEndIt) {
  TestCall t;
  int waits = 0;
  t.machine.clock.onWait = [&](FakeClock&) {
    if (++waits == 1) t.machine.console.hangup = true;  // window closed, or SIGHUP/SIGTERM
    if (waits == 100) t.machine.console.Type(kEsc);     // (only so a failure cannot hang)
  };
  t.CallerTypes("x");
  t.Run([](Call& c) { RunChat(c, ""); });
  EXPECT_EQ(waits, 1);
  std::string sent = t.Sent();
  EXPECT_EQ(Escaped(sent.substr(sent.size() - 2 * kLine.size() - 17)), Escaped(kLine + "<Chat Mode Ended>" + kLine));
}

TEST(HotKeys, ChatAtALineEndKeepsTheLinesLastPiece) {
  TestCall t;
  t.machine.console.Key(kKeyF7);
  t.machine.console.Type(kEsc);
  t.machine.clock.onWait = [&](FakeClock&) { t.CallerTypes("\r"); };  // the chat's continue pause
  EXPECT_FALSE(t.Run([](Call& call) { EndLine(call, " Today !"); }));
  std::string sent = t.Sent();
  EXPECT_EQ(Escaped(sent.substr(0, 8 + 2 * kLine.size() + 19)),
            Escaped(" Today !" + kLine + kLine + "<Chat Mode Engaged>"));
  EXPECT_EQ(t.call.callState.lineCount, 1);  // counted after the chat's pause
}

TEST(Recall, NoticeCentredOnTheBbsName) {
  TestCall t({.bbsName = "Seventeen Chars B"});
  t.machine.console.Type("a");
  t.machine.console.Key(kKeyF10);
  t.machine.console.Type("b");
  EXPECT_TRUE(t.Run(ServiceHotKeys));
  std::string notice = kLine + kLine + std::string(10, ' ') +
                       "Sysop has requested that you return to Seventeen Chars B . . ." + kLine + kLine;
  EXPECT_EQ(Escaped(t.Sent().substr(0, notice.size())), Escaped(notice));
  ASSERT_EQ(t.call.answers.localKeys.size(), 1u);  // typed before F10, still queued
  EXPECT_EQ(t.call.answers.localKeys.front(), "a");
}

TEST(HotKeys, OtherKeysStayQueuedInOrder) {
  TestCall t({.remote = false});
  t.machine.console.Type("1");
  t.machine.console.Key(kKeyF7);  // not armed on a local call: an ordinary key
  t.machine.console.Type("2");
  EXPECT_EQ(NextLocalKey(t.call), "1");
  EXPECT_EQ(NextLocalKey(t.call), kKeyF7);
  EXPECT_EQ(NextLocalKey(t.call), "2");
  EXPECT_EQ(NextLocalKey(t.call), "");
}

}  // namespace
}  // namespace spelstak
