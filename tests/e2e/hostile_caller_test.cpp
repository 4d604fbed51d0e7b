// A hostile caller: thousands of refused answers, answers of 253 ";" and
// longer, every byte 0-255, and escape sequences aimed at the sysop's
// terminal (window titles, clipboard writes, clear screen, bells). The door
// must take it all and close normally, and nothing the caller types may reach
// the sysop's terminal (curses on a pseudo-terminal here) as a control
// sequence: the console shows only glyphs. SPELSTAK_HOSTILE_ANSWERS sets how
// many hostile answers (300 by default: each kind 25 times).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/door_process.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

int RefusedAnswers() {
  const char* n = std::getenv("SPELSTAK_HOSTILE_ANSWERS");
  return n ? std::atoi(n) : 300;
}

TEST(HostileCaller, NothingTypedReachesTheSysopsTerminalAsControl) {
  e2e::DoorProcess door{e2e::DoorOptions{.consoleOnTerminal = true}};
  ASSERT_TRUE(door.Ready());
  door.WriteFile("SPELSTAK.CFG", ConfigFile{}.FirstLine("node").Drop(door.Path("DROP.SYS")).Text());
  door.WriteFile("DROP.SYS", "1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n45\r\n\r\n\r\nTRUE\r\n10\r\n");
  door.WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {door.Path("SPELSTAK.CFG")}));
  door.Send("\r\r");
  ASSERT_TRUE(door.ReadUntil("What will it be?")) << door.Stderr();

  std::string everyByte;
  for (int b = 0; b < 256; ++b)
    if (b != '\r') everyByte.push_back(static_cast<char>(b));
  const std::string hostile[] = {std::string(253, ';'),
                                 std::string(400, ';'),
                                 everyByte,
                                 "\x1b]0;owned\x07",
                                 "\x1b]2;owned\x1b\\",
                                 "\x1b]52;c;cm0gLXJmIH4=\x07",
                                 "\x1b[2J\x1b[H",
                                 "\x07\x07\x07",
                                 "\x1bP+q\x1b\\",
                                 "\x9b"
                                 "2J",
                                 "\x1b[6n",
                                 "\x1b[?1049h"};
  const int rounds = RefusedAnswers();
  // One answer at a time, each awaited until the door has gone quiet (an
  // answer at the length limit brings more than one menu): a caller who
  // typed on regardless would fill both directions of the line.
  for (int i = 0; i < rounds; ++i) {
    size_t from = door.received.size();
    if (i % 50 == 0) {
      int ended = door.WaitExit(0);
      ASSERT_EQ(ended, -1) << "the door ended at answer " << i << ": " << door.Stderr() << "\n"
                           << Escaped(door.received.substr(door.received.size() - 1500));
    }
    door.Send(hostile[static_cast<size_t>(i) % std::size(hostile)] + "\r");
    ASSERT_TRUE(door.ReadUntil("What will it be?", from)) << "answer " << i << "\n" << door.Stderr();
    while (door.ReadMore(0.02)) {
    }
  }
  door.Send("Q\r");
  ASSERT_TRUE(door.ReadUntil("Would you like to see the FINAL scores", 0, 120)) << door.Stderr();
  door.Send("N\r");
  EXPECT_EQ(door.WaitExit(30), 0) << door.Stderr();
  EXPECT_FALSE(door.FileExists("SPELSTAK.ERR")) << door.ReadFile("SPELSTAK.ERR");
  // Curses draws with CSI sequences of its own; an OSC, DCS or bell could
  // only have come from the caller.
  for (const char* control : {"\x1b]", "\x1bP", "\x07", "\x9b", "owned\x07"})
    EXPECT_EQ(door.console.find(control), std::string::npos) << Escaped(control);
}

}  // namespace
}  // namespace spelstak
