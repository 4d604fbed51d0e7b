// The built door as a sysop runs it: its console on one pseudo-terminal (the
// child's stdin/stdout, TERM=xterm, drawn by curses; the test reads and drops
// what it draws) and COM 1 on another (SPELSTAK_COM1 names its slave; the
// test is the caller at the master). The sysop presses F10 on the console at
// the welcome screen's pause; the caller must get the recall notice and the
// closing lines, and the door must end. Every wait has a deadline; the child
// is killed in teardown if it is still running.
#include <signal.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/door_process.h"
#include "support/config_file.h"

namespace spelstak {
namespace {

class SysopConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(door.Ready());
    door.WriteFile("SPELSTAK.CFG", ConfigFile{}
                                       .FirstLine("Spellstake test node")
                                       .Board("The Test Board")
                                       .Drop(door.Path("SFDOORS.DAT"))
                                       .EndMark()
                                       .Text());
    door.WriteFile("SFDOORS.DAT", "1\r\nJane Doe\r\nx\r\nx\r\n2400\r\n1\r\n45\r\nx\r\nx\r\nFALSE\r\n10\r\n");
  }

  // Starts the door with `commandLine` (by default the configuration file,
  // a remote call).
  void StartDoor(std::string commandLine = "") {
    if (commandLine.empty()) commandLine = door.Path("SPELSTAK.CFG");
    ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {commandLine}));
  }

  void HangUp(int signal) {
    StartDoor();
    const std::string pause = "Press [Enter] to continue... ";
    ASSERT_TRUE(door.ReadUntil(pause)) << "caller got: " << door.received << "\nstderr: " << door.Stderr();
    ASSERT_TRUE(door.Signal(signal));
    EXPECT_EQ(door.WaitExit(), 0) << door.Stderr();
    EXPECT_EQ(door.received.substr(door.received.find(pause) + pause.size()), "");
    const std::string log = door.ReadFile("SPELSTAK.BAD");
    EXPECT_EQ(log.rfind("Jane Doe Dropped Carrier on ", 0), 0u) << log;
  }

  e2e::DoorProcess door{e2e::DoorOptions{.consoleOnTerminal = true}};
};

TEST_F(SysopConsole, FTenSendsTheCallerBackWithTheClosingLines) {
  StartDoor();
  ASSERT_TRUE(door.ReadUntil("Press [Enter] to continue..."))
      << "caller got: " << door.received << "\nstderr: " << door.Stderr();

  const std::string f10 = "\x1b[21~";  // xterm's F10
  door.SendConsole(f10);

  const std::string closing = "Please wait for the BBS to reload . . .\r\n\r";
  ASSERT_TRUE(door.ReadUntil(closing)) << "caller got: " << door.received << "\nstderr: " << door.Stderr();
  EXPECT_EQ(door.WaitExit(), 0) << door.Stderr();

  size_t pause = door.received.find("Press [Enter] to continue...");
  std::string tail = door.received.substr(pause + 29);
  std::string expected = "\r\n\r\r\n\r" + std::string(11, ' ') +
                         "Sysop has requested that you return to The Test Board . . .\r\n\r\r\n\r"
                         "Closing the Spellstake DOOR . . .\r\n\r"
                         "Returning to The Test Board.\r\n\r" +
                         closing;
  EXPECT_EQ(tail, expected);
}

// A BBS taking the line back signals the door: read as a lost carrier at the
// next check, so the door logs the drop, finishes without waiting for anyone
// and sends the caller nothing more.
TEST_F(SysopConsole, HangUpSignalIsALostCarrier) { HangUp(SIGHUP); }
TEST_F(SysopConsole, TerminateSignalIsALostCarrier) { HangUp(SIGTERM); }

// A local call has no carrier: the same signals (the sysop's window closed, a
// kill) end it at the next check, saving the record and logging no drop.
TEST_F(SysopConsole, TerminateSignalEndsALocalCall) {
  StartDoor("LOCAL");
  ASSERT_TRUE(door.ConsoleReadUntil("to continue...")) << door.Stderr();
  ASSERT_TRUE(door.Signal(SIGTERM));
  EXPECT_EQ(door.WaitExit(), 0) << door.Stderr();
  const std::string players = door.ReadFile("SPELSTAK.PLY");
  EXPECT_NE(players.find("John Smith"), std::string::npos) << players;
  EXPECT_FALSE(door.FileExists("SPELSTAK.BAD"));
  EXPECT_EQ(door.received, "");  // nothing ever went to the line
}

}  // namespace
}  // namespace spelstak
