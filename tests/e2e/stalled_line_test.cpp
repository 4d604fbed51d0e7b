// A caller's line that stops taking bytes (a pseudo-terminal nobody reads)
// is a lost carrier once it has taken none for a minute: the carrier log line
// written, the player saved, the door ended, instead of a silent end with
// nothing logged. A minute and more: a long run, left out of CI (it is
// DISABLED_ here and run by scripts/soak.sh).
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/door_process.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

TEST(StalledLine, DISABLED_ALineNobodyReadsEndsAsALostCarrier) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  door.WriteFile("SPELSTAK.CFG", ConfigFile{}.FirstLine("node").Drop(door.Path("DROP.SYS")).Text());
  door.WriteFile("DROP.SYS", "1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n45\r\n\r\n\r\nFALSE\r\n10\r\n");
  door.WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
  // Refused menu answers: each one draws the menu again, far more than the
  // line holds while nobody reads it.
  std::string keys = "\r\r";
  for (int i = 0; i < 2000; ++i) keys += "X\r";
  door.Send(keys);
  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {door.Path("SPELSTAK.CFG")}));
  for (int second = 0; second < 150 && !door.FileExists("SPELSTAK.BAD"); ++second) ::sleep(1);
  ASSERT_TRUE(door.FileExists("SPELSTAK.BAD")) << "no carrier log line after 150 s";
  EXPECT_EQ(door.WaitExit(10), 0) << door.Stderr();
  EXPECT_EQ(door.ReadFile("SPELSTAK.BAD").rfind("Jane Doe Dropped Carrier on ", 0), 0u);
  EXPECT_NE(door.ReadFile("SPELSTAK.PLY").find("Jane Doe,"), std::string::npos);
  EXPECT_FALSE(door.FileExists("SPELSTAK.ERR")) << door.ReadFile("SPELSTAK.ERR");
}

}  // namespace
}  // namespace spelstak
