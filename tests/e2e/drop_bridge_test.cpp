// A board's DOOR.SYS through the built spelstak-drop, then the door on the
// file it wrote: the caller on COM 1 by the name, ANSI and minutes the board
// gave; a file the bridge refuses leaves the door's drop file alone; inputs
// and outputs of the wrong kind are refused at once; WWIV's CHAIN.TXT.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/door_process.h"
#include "e2e/quick_call.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

std::string DoorSys(const std::string& minutes) {
  std::string text = "COM1:\r\n19200\r\n8\r\n1\r\n19200\r\nY\r\nY\r\nY\r\nY\r\nJane O'Hara\r\nTallowfen\r\n";
  text += "555\r\n555\r\nPASSWORD\r\n110\r\n12\r\n01/01/25\r\n1800\r\n" + minutes + "\r\nGR\r\n23\r\n";
  for (int line = 22; line <= 35; ++line) text += "0\r\n";
  return text + "Redwing\r\n";
}

TEST(DropBridge, DoorSysToACall) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  door.WriteFile("DOOR.SYS", DoorSys("30"));
  door.WriteFile(
      "door.cfg",
      ConfigFile{}.FirstLine("unused").Sysop("john", "smith").Drop(door.Dir() + "/SFDOORS.DAT").EndMark().Text());
  ASSERT_TRUE(door.Start(SPELSTAK_DROP_BINARY, {"doorsys", "DOOR.SYS", "SFDOORS.DAT", "--alias"}));
  ASSERT_EQ(door.WaitExit(), 0);
  const std::string drop = door.ReadFile("SFDOORS.DAT");
  EXPECT_EQ(Escaped(drop), Escaped("\r\nRedwing\r\n\r\n\r\n19200\r\n1\r\n30\r\n\r\n\r\nTRUE\r\n110\r\n"));

  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {"door.cfg"}));
  EXPECT_EQ(e2e::QuickCall(door), 0) << Escaped(door.received);
  EXPECT_EQ(door.received.rfind("\x1b[2J", 0), 0u) << Escaped(door.received.substr(0, 40));
  EXPECT_NE(door.received.find("Redwing"), std::string::npos);
  EXPECT_NE(door.ReadFile("SPELSTAK.PLY").find("Redwing"), std::string::npos);

  // Negative minutes: refused, the drop file of the last call stays whole.
  door.WriteFile("DOOR.SYS", DoorSys("-3"));
  ASSERT_TRUE(door.Start(SPELSTAK_DROP_BINARY, {"doorsys", "DOOR.SYS", "SFDOORS.DAT"}));
  EXPECT_EQ(door.WaitExit(), 2);
  EXPECT_EQ(door.Stderr(), "spelstak-drop: DOOR.SYS line 19: the minutes left \"-3\" is negative\n");
  EXPECT_EQ(door.ReadFile("SFDOORS.DAT"), drop);
}

// Sources that never end or never open, an overlong file, and an OUT that
// is no regular file: each is one line on standard error and exit 2 at once
// (no abort, no wait for a writer that never comes), OUT left as it was.
TEST(DropBridge, SourcesAndOutsOfTheWrongKindAreRefusedAtOnce) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  door.WriteFile("DOOR.SYS", DoorSys("30"));
  door.WriteFile("HUGE.SYS", std::string(1 << 20, '7'));
  ASSERT_EQ(::mkfifo(door.Path("FIFO.SYS").c_str(), 0600), 0);
  std::filesystem::create_symlink(door.Path("nowhere"), door.Path("DANGLING.DAT"));
  const struct {
    std::string source, out, err;
  } cases[] = {
      {"/dev/zero", "SFDOORS.DAT", "cannot read /dev/zero: not a regular file"},
      {"FIFO.SYS", "SFDOORS.DAT", "cannot read FIFO.SYS: not a regular file"},
      {"HUGE.SYS", "SFDOORS.DAT", "cannot read HUGE.SYS: larger than 64 KB"},
      {"DOOR.SYS", "DANGLING.DAT", "cannot write DANGLING.DAT: not a regular file"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(door.Start(SPELSTAK_DROP_BINARY, {"doorsys", c.source, c.out}));
    EXPECT_EQ(door.WaitExit(), 2) << c.source;
    EXPECT_EQ(door.Stderr(), "spelstak-drop: " + c.err + "\n");
  }
  EXPECT_FALSE(door.FileExists("SFDOORS.DAT"));
  EXPECT_TRUE(std::filesystem::is_symlink(door.Path("DANGLING.DAT")));
  EXPECT_FALSE(door.FileExists("nowhere"));
}

// WWIV's CHAIN.TXT (seconds left "    2700.00", a byte-order mark before it)
// and a name of 60,000 bytes: 45 minutes, the name cut to 64 bytes.
TEST(DropBridge, WwivChainWithAnOverlongName) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  const std::string name(60000, 'N');
  std::string chain =
      "\xEF\xBB\xBF"
      "1\r\nJD\r\n" +
      name + "\r\n";
  for (int line = 4; line <= 10; ++line) chain += "0\r\n";
  chain += "30\r\n0\r\n0\r\n1\r\n0\r\n    2700.00\r\n0\r\n0\r\n0\r\n0\r\n19200\r\n1\r\n";
  door.WriteFile("CHAIN.TXT", chain);
  ASSERT_TRUE(door.Start(SPELSTAK_DROP_BINARY, {"chain", "CHAIN.TXT", "SFDOORS.DAT"}));
  ASSERT_EQ(door.WaitExit(), 0) << door.Stderr();
  EXPECT_EQ(Escaped(door.ReadFile("SFDOORS.DAT")),
            Escaped("\r\n" + name.substr(0, 64) + "\r\n\r\n\r\n19200\r\n1\r\n45\r\n\r\n\r\nTRUE\r\n30\r\n"));
}

}  // namespace
}  // namespace spelstak
