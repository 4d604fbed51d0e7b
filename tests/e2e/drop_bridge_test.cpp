// A board's DOOR.SYS through the built spelstak-drop, then the door on the
// file it wrote: the caller on COM 1 by the name, ANSI and minutes the board
// gave; and a file the bridge refuses leaves the door's drop file alone.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace spelstak
