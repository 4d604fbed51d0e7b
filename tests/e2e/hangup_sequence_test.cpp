// The boards' hang-up sequence: a board ends a door with SIGHUP, then SIGTERM
// about 5 seconds later, then SIGKILL. A remote call waiting at any kind of
// prompt must take the first signal as a lost carrier: the carrier log line
// written, the player saved, and the door gone well before the SIGTERM would
// come (still running 4 seconds after the signal fails the test: a hang
// check, not a speed figure). SIGTERM alone is taken the same way.
#include <signal.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/door_process.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

struct Prompt {
  const char* name;
  const char* keys;     // typed ahead by the caller from the welcome screen on
  const char* console;  // then typed by the sysop, once `waitFor` has come
  const char* waitFor;  // what the caller sees at the prompt
  const char* money;    // the caller's money saved (a word bought: $ 100 spent)
};

const Prompt kPrompts[] = {
    {"page pause", "", "", "Press [Enter] to continue... ", "     2500,"},
    {"menu", "\r\r", "", "What will it be?", "     2500,"},
    {"buying screen", "\r\rB\r", "", "How many words would you like to play with today?", "     2500,"},
    {"a letter", "\r\rB\r1\r\r0\rG\r", "", "Enter Your letter -=> ", "      2400,"},
    {"the solve", "\r\rB\r1\r\r0\rS\r", "", "What is this word ? ---------=> ", "      2400,"},
    {"chat", "\r\r", "\x1b[18~", "<Chat Mode Engaged>", "     2500,"},
    {"release banner", "\r\rI\r\r", "", "Watch for future Tallowfen Releases", "     2500,"},
};

void HangUpAt(const Prompt& p, int signal) {
  e2e::DoorProcess door{e2e::DoorOptions{.consoleOnTerminal = true}};
  ASSERT_TRUE(door.Ready());
  door.WriteFile("SPELSTAK.CFG", ConfigFile{}.FirstLine("node").Drop(door.Path("DROP.SYS")).Text());
  door.WriteFile("DROP.SYS", "1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n45\r\n\r\n\r\nFALSE\r\n10\r\n");
  door.WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
  door.WriteFile("SPELSTAK.INS", "How to play.\r\n");
  door.Send(p.keys);
  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {door.Path("SPELSTAK.CFG")}));
  if (*p.console) {
    ASSERT_TRUE(door.ReadUntil("What will it be?")) << Escaped(door.received);
    door.SendConsole(p.console);
  }
  ASSERT_TRUE(door.ReadUntil(p.waitFor)) << Escaped(door.received) << "\n" << door.Stderr();
  ASSERT_TRUE(door.Signal(signal));
  int status = door.WaitExit(4);
  EXPECT_NE(status, -1) << "still running 4 s after the signal";
  EXPECT_EQ(status, 0) << door.Stderr();
  EXPECT_EQ(door.ReadFile("SPELSTAK.BAD").rfind("Jane Doe Dropped Carrier on ", 0), 0u);
  const std::string players = door.ReadFile("SPELSTAK.PLY");
  size_t row = players.find("Jane Doe,");
  ASSERT_NE(row, std::string::npos) << Escaped(players);
  EXPECT_EQ(players.find(p.money, row), row + 9) << Escaped(players);
  EXPECT_FALSE(door.FileExists("SPELSTAK.ERR")) << door.ReadFile("SPELSTAK.ERR");
}

TEST(HangUpSequence, HangUpSignalAtEachKindOfPrompt) {
  for (const Prompt& p : kPrompts) {
    SCOPED_TRACE(p.name);
    HangUpAt(p, SIGHUP);
  }
}

TEST(HangUpSequence, TerminateSignalAloneAtEachKindOfPrompt) {
  for (const Prompt& p : kPrompts) {
    SCOPED_TRACE(p.name);
    HangUpAt(p, SIGTERM);
  }
}

}  // namespace
}  // namespace spelstak
