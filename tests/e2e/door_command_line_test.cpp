// The door's --help and --version: printed on standard output, exit status
// 0, and no data file read or written (a local SPELSTAK.cfg stands ready and
// nothing is drawn). Any other spelling is a configuration file's name. Usage
// or version to a full standard output fails (the bridge's too).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "e2e/door_process.h"
#include "e2e/quick_call.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

struct Printed {
  int status = -1;
  std::string out;
};

// Runs the door with one argument, standard output captured.
Printed RunWithArgument(e2e::DoorProcess& door, const std::string& arg) {
  if (!door.Start(SPELSTAK_BINARY, {arg})) return {};
  int status = door.WaitExit();
  return {status, door.Stdout()};
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Usage or version that cannot be written (a full disk behind standard
// output) is a failure, for the door and for the bridge alike.
TEST(DoorCommandLine, InfoThatCannotBeWrittenFails) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const struct {
    const char* binary;
    const char* arg;
    int status;
  } cases[] = {
      {SPELSTAK_BINARY, "--help", 1},
      {SPELSTAK_BINARY, "--version", 1},
      {SPELSTAK_DROP_BINARY, "--help", 2},
      {SPELSTAK_DROP_BINARY, "--version", 2},
  };
  for (const auto& c : cases) {
    e2e::DoorProcess door(e2e::DoorOptions{.callerLine = false, .stdoutTo = "/dev/full"});
    ASSERT_TRUE(door.Ready());
    ASSERT_TRUE(door.Start(c.binary, {c.arg}));
    EXPECT_EQ(door.WaitExit(), c.status) << c.binary << " " << c.arg;
  }
}

TEST(DoorCommandLine, HelpAndVersionTouchNoFile) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  door.WriteFile("SPELSTAK.cfg", ConfigFile{}.FirstLine("unused").Sysop("john", "smith").Drop("NONE").Text());
  const std::vector<std::string> before = Entries(door.Dir());

  Printed help = RunWithArgument(door, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: spelstak [LOCAL | CONFIGURATION-FILE]\n", 0), 0u) << help.out;
  EXPECT_EQ(help.out.find('\x1b'), std::string::npos);
  Printed version = RunWithArgument(door, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "Spellstake Ver. 3.0\n");
  EXPECT_EQ(Entries(door.Dir()), before);
}

TEST(DoorCommandLine, OtherSpellingsNameTheConfigurationFile) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {"--HELP"}));
  EXPECT_EQ(door.WaitExit(), 1);
  EXPECT_EQ(door.ReadFile("SPELSTAK.ERR").rfind("Spellstake ERROR 53 ", 0), 0u) << door.ReadFile("SPELSTAK.ERR");

  // "--help x" is the configuration file "--help x", and the call is played.
  door.WriteFile(
      "--help x",
      ConfigFile{}.FirstLine("unused").Sysop("john", "smith").Drop(door.Dir() + "/Drop.Sys").EndMark().Text());
  door.WriteFile("Drop.Sys", "1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nFALSE\r\n10\r\n");
  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {"--help", "x"}));
  EXPECT_EQ(e2e::QuickCall(door), 0) << Escaped(door.received);
  EXPECT_NE(door.received.find("Welcome to Spellstake"), std::string::npos);
}

}  // namespace
}  // namespace spelstak
