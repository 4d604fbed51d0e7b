// The sysop's terminal after the door: whatever way the run ends, the
// terminal the door was started on gets its settings back. The door runs with
// stdin/stdout on a pseudo-terminal (the test holds both sides, so it can read
// the settings after the door has gone). With curses, the door's last screen
// is printed again after curses gives the terminal back; with the caller on
// stdio the console is headless and curses never touches the terminal.
#include <signal.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/door_process.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

class DoorOnATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(door.Ready());
    ASSERT_TRUE(door.ConsoleSettings(&consoleBefore));
  }

  // Starts the door with `comVar` (SPELSTAK_COM<n>) set to `device` when given.
  void Start(const char* device, const std::string& comVar = "SPELSTAK_COM1") {
    if (device) door.SetEnvironment(comVar, device);
    ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {door.Path("SPELSTAK.CFG")}));
  }

  void ExpectSettingsAsBefore() {
    termios after{};
    ASSERT_TRUE(door.ConsoleSettings(&after));
    EXPECT_EQ(after.c_lflag, consoleBefore.c_lflag);
    EXPECT_EQ(after.c_iflag, consoleBefore.c_iflag);
    EXPECT_EQ(after.c_oflag, consoleBefore.c_oflag);
  }

  void CallerOnStdio(const std::string& port) {
    door.WriteFile("SPELSTAK.CFG", ConfigFile{}
                                       .FirstLine("Spellstake test node")
                                       .Board("The Test Board")
                                       .Drop(door.Path("SFDOORS.DAT"))
                                       .EndMark()
                                       .Text());
    door.WriteFile("SFDOORS.DAT", "1\r\nJane Doe\r\nx\r\nx\r\n2400\r\n" + port + "\r\n45\r\nx\r\nx\r\nFALSE\r\n10\r\n");
    Start("stdio", "SPELSTAK_COM" + port);
    ASSERT_TRUE(door.ConsoleReadUntil("Press [Enter] to continue... ")) << Escaped(door.console);
    termios during{};
    ASSERT_TRUE(door.ConsoleSettings(&during));
    EXPECT_FALSE(during.c_lflag & ICANON);
    ASSERT_TRUE(door.Signal(SIGHUP));
    EXPECT_EQ(door.WaitExit(), 0);
    ExpectSettingsAsBefore();
    EXPECT_EQ(door.console.find("\x1b[?1049h"), std::string::npos) << "curses started on the caller's line";
  }

  // The test holds both sides of the terminal, so it can read the settings
  // after the door has gone; no caller's line of its own.
  e2e::DoorProcess door{
      e2e::DoorOptions{.callerLine = false, .consoleOnTerminal = true, .environment = {{"LC_ALL", "C.UTF-8"}}}};
  termios consoleBefore{};
};

// No configuration file: the error trap's screen, a failing exit status, and
// the terminal as it was, with the last screen readable on it.
TEST_F(DoorOnATerminal, CursesConsoleGivesTheTerminalBackAfterAFailure) {
  Start(nullptr);
  EXPECT_NE(door.WaitExit(), 0);
  ExpectSettingsAsBefore();
  ASSERT_TRUE(door.ConsoleReadUntil("\x1b[?1049l")) << Escaped(door.console);
  EXPECT_TRUE(door.ConsoleReadUntil("Spellstake", door.console.rfind("\x1b[?1049l"))) << Escaped(door.console);
  // What failed, on standard error once curses has let the terminal go.
  EXPECT_EQ(door.Stderr(), "  cannot open " + door.Path("SPELSTAK.CFG") + ": No such file or directory\n");
}

// The caller on the door's own stdin/stdout (any COM port, 1 or 12): no
// curses at all, the raw mode of the line undone when the door ends on a
// hang-up signal.
TEST_F(DoorOnATerminal, CallerOnStdioLeavesTheConsoleHeadless) { CallerOnStdio("1"); }
TEST_F(DoorOnATerminal, CallerOnStdioOfATwoDigitPortLeavesTheConsoleHeadless) { CallerOnStdio("12"); }

}  // namespace
}  // namespace spelstak
