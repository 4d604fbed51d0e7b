// ReadAnswer, EndLine and PagePause on the fake machine: the caller's bytes
// go in over the fake serial line, the fake clock moves on by each pass's
// wait, and the bytes the caller received are compared exactly.
#include "door/answers.h"

#include <gtest/gtest.h>

#include "door/output.h"
#include "platform/console.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

// One scripted answer: the bytes typed, the trimmed text kept and the exact echo. A case with a
// NUL byte must give std::string its length, or the text would stop at the NUL.
struct TypedCase {
  const char* what;
  std::string typed;
  std::string answer;
  std::string sent;  // escaped
};

TEST(ReadAnswer, EditsEchoesAndTrims) {
  const TypedCase cases[] = {
      {"blanks around a word", "  word  \r", "word", "   word  \\r\\n\\r"},
      {"blanks only", "   \r", "", "    \\r\\n\\r"},
      {"backspace and code 7 erase; on empty nothing", std::string("\bab\b\ac\r"), "c", " ab\\b \\b\\b \\bc\\r\\n\\r"},
      {"DEL erases as backspace does",
       "5\x7f"
       "2\r",
       "2", " 5\\b \\b2\\r\\n\\r"},
      {"control codes ignored, 255 kept", std::string("x\x1b\x01\xff\r", 5), "x\xff", " x\\xFF\\r\\n\\r"},
      {"NUL ignored", std::string("\0q\r", 3), "q", " q\\r\\n\\r"},
  };
  for (const auto& c : cases) {
    TestCall t;
    t.CallerTypes(c.typed);
    std::string answer;
    ASSERT_FALSE(t.Run([&](Call& call) { answer = ReadAnswer(call); })) << c.what;
    EXPECT_EQ(answer, c.answer) << c.what;
    EXPECT_EQ(t.call.answers.typed, c.answer) << c.what;  // kept as the last answer given
    EXPECT_EQ(Escaped(t.Sent()), c.sent) << c.what;
  }
}

TEST(ReadAnswer, PromptInWhiteAndAnsiEcho) {
  TestCall t({.ansi = true});
  t.CallerTypes("\r");
  t.Run([](Call& call) { (void)ReadAnswer(call, "Name?"); });
  EXPECT_EQ(Escaped(t.Sent()), "\\e[1;37;40mName? \\e[1;37;40m\\e[1;37;40m\\r\\n\\r\\e[1;37;40m");
}

TEST(ReadAnswer, TypeAheadFeedsTheNextPrompts) {
  TestCall t;
  t.CallerTypes("a;b;c\r");
  std::string answers;
  t.Run([&](Call& call) {
    for (int i = 0; i < 3; ++i) answers += ReadAnswer(call) + "|";
  });
  EXPECT_EQ(answers, "a|b|c|");
  EXPECT_EQ(Escaped(t.Sent()), " a;b;c\\r\\n\\r b\\r\\n\\r c\\r\\n\\r");
  EXPECT_EQ(t.machine.clock.waits, 0);  // queued keys never wait
}

TEST(ReadAnswer, KeepsOnly253CharactersButEchoesAll) {
  TestCall t;
  t.CallerTypes(std::string(260, 'x') + "\r");
  std::string answer;
  t.Run([&](Call& call) { answer = ReadAnswer(call); });
  EXPECT_EQ(answer, std::string(253, 'x'));
  EXPECT_EQ(t.Sent(), " " + std::string(260, 'x') + "\r\n\r");
}

TEST(ReadAnswer, LocalKeyboardComesBeforeTheCaller) {
  TestCall t;
  t.machine.console.Type("s\r");
  t.CallerTypes("c\r");
  std::string answer;
  t.Run([&](Call& call) { answer = ReadAnswer(call); });
  EXPECT_EQ(answer, "s");
  EXPECT_EQ(t.machine.serial.toDoor, "c\r");

  TestCall local({.remote = false});
  local.machine.console.Type("hi");
  local.machine.console.Key(std::string("\0\x3b", 2));  // F1: ignored
  local.machine.console.Type("\r");
  local.Run([&](Call& call) { answer = ReadAnswer(call); });
  EXPECT_EQ(answer, "hi");
  EXPECT_EQ(local.Sent(), "");
  EXPECT_EQ(local.call.screen.RowTrimmed(1), " hi");
}

TEST(ReadAnswer, IdleWarningThenTimeOut) {
  TestCall t;
  double start = t.machine.clock.now;
  double warnedAt = -1;
  t.machine.clock.onWait = [&](FakeClock& c) {
    if (warnedAt < 0 && t.machine.serial.sent.find("2 minutes!!") != std::string::npos) warnedAt = c.now - start;
  };
  ASSERT_TRUE(t.Run([](Call& call) { (void)ReadAnswer(call, "Bet?"); }));
  EXPECT_GT(warnedAt, 120);
  EXPECT_LT(warnedAt, 120.5);
  double endedAt = t.machine.clock.now - start;
  EXPECT_GT(endedAt, 180);
  EXPECT_LT(endedAt, 180.5);
  std::string sent = t.Sent();
  std::string expected =
      "Bet? "
      "\r\n\rYou have not input anything in 2 minutes!!\r\n\r"
      "You have 1 minute to enter a command \r\n\r"
      "or you will be returned to the BBS!!\r\n\r"
      "Bet?\r\n\r"
      "\r\n\rYou have not input anything in 3 minutes!!\r\n\r"
      "You are now being returned to the BBS.\r\n\r";
  EXPECT_EQ(Escaped(sent.substr(0, expected.size())), Escaped(expected));
  EXPECT_TRUE(t.call.callState.callEnding);
  // The door slept from one deadline to the next (the minutes figure, the
  // warning, the time-out), not in short passes.
  EXPECT_LE(t.machine.clock.waits, 6);

  // On a line whose carrier drop no wait sees, it asks every second.
  TestCall dcd;
  dcd.machine.serial.carrierNeedsAsking = true;
  dcd.machine.clock.onWait = [&](FakeClock& c) {
    if (c.now - start > 30) dcd.machine.serial.carrier = false;
  };
  ASSERT_TRUE(dcd.Run([](Call& call) { (void)ReadAnswer(call); }));
  EXPECT_LT(dcd.machine.clock.now - start, 31.5);
  EXPECT_GE(dcd.machine.clock.waits, 30);
}

TEST(ReadAnswer, TypingDoesNotPostponeTheIdleLimitsAndWarnsOnce) {
  TestCall t;
  double start = t.machine.clock.now;
  for (int s = 5; s < 200; s += 5) t.machine.clock.wakeAt.push_back(start + s);
  t.machine.clock.onWait = [&](FakeClock& c) {
    if (!c.wakeAt.empty() && c.now == c.wakeAt.front()) t.CallerTypes("k");  // a key every 5 s
  };
  ASSERT_TRUE(t.Run([](Call& call) { (void)ReadAnswer(call); }));
  EXPECT_LT(t.machine.clock.now - start, 180.5);
  std::string sent = t.Sent();
  size_t first = sent.find("2 minutes!!");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(sent.find("2 minutes!!", first + 1), std::string::npos);
  // The prompt line after the warning is empty: a key was echoed.
  EXPECT_NE(sent.find("the BBS!!\r\n\r\r\n\r"), std::string::npos);
}

TEST(ReadAnswer, ChatDuringAnAnswerRestartsItFromTheChatsPause) {
  TestCall t;
  double start = t.machine.clock.now;
  bool chatted = false, answered = false;
  double warnedAt = -1;
  t.CallerTypes("ab");
  t.machine.clock.wakeAt = {start + 100, start + 230};  // the keys below end the door's sleep then
  t.machine.clock.onWait = [&](FakeClock& c) {
    double at = c.now - start;
    if (!chatted && at >= 100) {  // F7, the sysop's ESC, then Enter at the pause
      chatted = true;
      t.machine.console.Key(kKeyF7);
      t.machine.console.Type("\x1b\r");
    }
    if (warnedAt < 0 && t.machine.serial.sent.find("2 minutes!!") != std::string::npos) warnedAt = at;
    if (!answered && at >= 230) {
      answered = true;
      t.CallerTypes("c\r");
    }
  };
  std::string answer;
  ASSERT_FALSE(t.Run([&](Call& call) { answer = ReadAnswer(call); }));
  EXPECT_EQ(answer, "c");    // "ab", typed before the chat, is lost
  EXPECT_GT(warnedAt, 220);  // 120 s after the chat's pause, not after the prompt
  EXPECT_LT(warnedAt, 221);
}

TEST(ReadAnswer, WarningRepeatsThePromptOnlyIfNothingWasAskedOrEchoedSince) {
  for (bool chat : {false, true}) {
    SCOPED_TRACE(chat ? "chat" : "untouched");
    TestCall t;
    double start = t.machine.clock.now;
    bool chatted = false;
    t.machine.clock.wakeAt = {start + 10};  // the sysop's keys below end the door's sleep then
    t.machine.clock.onWait = [&](FakeClock& c) {
      if (chat && !chatted && c.now - start >= 10) {  // the chat's pause asks an answer of its own
        chatted = true;
        t.machine.console.Key(kKeyF7);
        t.machine.console.Type("\x1b\r");
      }
    };
    ASSERT_TRUE(t.Run([](Call& call) { (void)ReadAnswer(call, "Bet?"); }));
    const std::string afterWarning = "or you will be returned to the BBS!!\r\n\r";
    std::string sent = t.Sent();
    size_t at = sent.find(afterWarning);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(Escaped(sent.substr(at + afterWarning.size(), 7)), Escaped(chat ? "\r\n\r\r\n\rY" : "Bet?\r\n\r"));
  }
}

TEST(EndLine, TwentyThirdLinePausesAndTakesAQueuedAnswer) {
  TestCall t;
  t.CallerTypes("x;y\r");
  t.Run([](Call& call) {
    EXPECT_EQ(ReadAnswer(call), "x");
    for (int i = 0; i < 22; ++i) EndLine(call);
  });
  EXPECT_EQ(t.call.callState.lineCount, 22);
  t.Sent();
  t.Run([](Call& call) { EndLine(call, "last"); });
  EXPECT_EQ(t.call.callState.lineCount, 0);
  EXPECT_EQ(t.call.answers.typeAhead, "");  // "y" went to the pause
  EXPECT_EQ(t.call.answers.typed, "y");     // and is the last answer given
  EXPECT_EQ(Escaped(t.Sent()), "last\\r\\n\\rPress [Enter] to continue... y\\r\\n\\r");
}

TEST(Answers, CallEndingReturnsAtOnce) {
  TestCall t;
  t.call.answers.typed = "kept";  // the last answer given
  t.call.callState.callEnding = true;
  t.call.callState.lineCount = 7;
  t.CallerTypes("new\r");
  t.Run([](Call& call) {
    EXPECT_EQ(ReadAnswer(call, "prompt"), "kept");
    EndLine(call, "pending");
    EXPECT_EQ(call.callState.lineCount, 7);
    EXPECT_EQ(PagePause(call), "kept");
  });
  EXPECT_EQ(t.call.answers.typed, "kept");
  EXPECT_EQ(t.call.callState.lineCount, 0);
  EXPECT_EQ(t.Sent(), "");
  EXPECT_EQ(t.machine.serial.toDoor, "new\r");
}

}  // namespace
}  // namespace spelstak
