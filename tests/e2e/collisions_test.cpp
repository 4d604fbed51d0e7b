// Collisions between processes sharing one data directory, with the built
// door: the sysop's hold of a word doors are playing, two calls under one name at once (the second is turned away, and
// the name is free again at once when the first is killed), and a hang-up while another process keeps the data
// directory's lock (the board's sequence of SIGHUP, SIGTERM 5 s later, SIGKILL 5 s after that: the door must log what
// it could not save and be gone before the SIGTERM).
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e/door_process.h"
#include "e2e/tool_process.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

// A node of the board in `door`'s directory whose caller is `name`.
void LayOutNode(e2e::DoorProcess& door, const std::string& node, const std::string& name) {
  door.WriteFile("node" + node + ".cfg", "node\r\nSPITFIRE\r\nThe Board\r\nJohn\r\nSmith\r\n" +
                                             door.Path("DROP" + node + ".SYS") + "\r\n60\r\nNONE\r\nNONE\r\n3\r\n");
  door.WriteFile("DROP" + node + ".SYS", "1\r\n" + name + "\r\n\r\n\r\n2400\r\n1\r\n45\r\n\r\n\r\nFALSE\r\n10\r\n");
}

// Holds the exclusive lock of a lock file, as another node would.
struct HeldLock {
  explicit HeldLock(const std::string& path) : fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    held = fd >= 0 && ::fcntl(fd, F_SETLK, &fl) == 0;
  }
  ~HeldLock() {
    if (fd >= 0) ::close(fd);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  int fd;
  bool held = false;
};

// spelstak-words run in `dir`; its exit status.
int RunWordsTool(const std::string& dir, const std::string& args) {
  return e2e::RunToolIn(dir, SPELSTAK_WORDS_BINARY, args);
}

// The sysop holds the word two doors have been dealt; both callers then miss
// it and pay to see it, and add a word each, while the tool keeps adding
// words. The hold stays, and every caller's word and every tool word is there.
TEST(Collisions, AHoldWhileDoorsPlayTheWordStaysHeld) {
  constexpr int kNodes = 2;
  std::vector<std::unique_ptr<e2e::DoorProcess>> doors;
  doors.push_back(std::make_unique<e2e::DoorProcess>());
  doors.push_back(std::make_unique<e2e::DoorProcess>(doors[0]->Dir()));
  const std::string dir = doors[0]->Dir();
  doors[0]->WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
  for (int n = 0; n < kNodes; ++n) {
    e2e::DoorProcess& door = *doors[static_cast<size_t>(n)];
    ASSERT_TRUE(door.Ready());
    LayOutNode(door, std::to_string(n + 1), "Caller " + std::to_string(n + 1));
    door.Send("\r\rB\r1\r\r0\rS\r");
    ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {"node" + std::to_string(n + 1) + ".cfg"}));
  }
  for (auto& door : doors) ASSERT_TRUE(door->ReadUntil("What is this word ? ")) << Escaped(door->received);
  ASSERT_EQ(RunWordsTool(dir, "hold BANANA"), 0);
  for (int n = 0; n < kNodes; ++n)
    doors[static_cast<size_t>(n)]->Send("BANANO\rY\rY\r\rY\rA\rZYZYX" + std::string(1, static_cast<char>('A' + n)) +
                                        "\rY\r\rN\r");
  int toolWords = 0;
  for (bool running = true; running; ++toolWords) {
    ASSERT_EQ(RunWordsTool(dir, "add TOOL" + std::string(1, static_cast<char>('A' + toolWords % 26)) +
                                    std::string(1, static_cast<char>('A' + toolWords / 26))),
              0);
    running = false;
    for (auto& door : doors) running = running || (door->Running() && door->WaitExit(0.02) == -1);
    ASSERT_LT(toolWords, 400) << "the doors did not finish";
  }
  const std::string words = doors[0]->ReadFile("SPELSTAK.dat");
  EXPECT_EQ(words.rfind(" " + std::to_string(1 + kNodes + toolWords) + " \r\nU,BANANA,John Smith\r\n", 0), 0u)
      << Escaped(words);
  for (int n = 0; n < kNodes; ++n)
    EXPECT_NE(words.find("ZYZYX" + std::string(1, static_cast<char>('A' + n)) + ",Caller " + std::to_string(n + 1)),
              std::string::npos)
        << Escaped(words);
  EXPECT_EQ(RunWordsTool(dir, "check"), 0) << Escaped(words);
}

TEST(Collisions, ASecondCallUnderOneNameIsTurnedAwayUntilTheFirstEnds) {
  e2e::DoorProcess first;
  ASSERT_TRUE(first.Ready());
  first.WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
  LayOutNode(first, "1", "Jane Doe");
  first.Send("\r\r");
  ASSERT_TRUE(first.Start(SPELSTAK_BINARY, {"node1.cfg"}));
  ASSERT_TRUE(first.ReadUntil("What will it be?")) << Escaped(first.received);
  const std::string players = first.ReadFile("SPELSTAK.PLY");
  const std::string plays = first.ReadFile("SPELSTAK.DAY");

  e2e::DoorProcess second(first.Dir());
  ASSERT_TRUE(second.Ready());
  LayOutNode(second, "2", "Jane Doe");
  second.Send("\r");
  ASSERT_TRUE(second.Start(SPELSTAK_BINARY, {"node2.cfg"}));
  EXPECT_EQ(second.WaitExit(10), 0);
  EXPECT_NE(second.received.find("You are already playing on another node!!\r\n\rPress [Enter] to continue... "
                                 "\r\n\rClosing the Spellstake DOOR . . ."),
            std::string::npos)
      << Escaped(second.received);
  EXPECT_EQ(first.ReadFile("SPELSTAK.PLY"), players);
  EXPECT_EQ(first.ReadFile("SPELSTAK.DAY"), plays);  // no play recorded
  EXPECT_FALSE(first.FileExists("SPELSTAK.ERR"));

  // Killed, the first call holds nothing: the name is free at once.
  ASSERT_TRUE(first.Signal(SIGKILL));
  EXPECT_NE(first.WaitExit(10), -1);
  e2e::DoorProcess third(first.Dir());
  ASSERT_TRUE(third.Ready());
  LayOutNode(third, "3", "Jane Doe");
  third.Send("\r\r");
  ASSERT_TRUE(third.Start(SPELSTAK_BINARY, {"node3.cfg"}));
  EXPECT_TRUE(third.ReadUntil("What will it be?")) << Escaped(third.received);
  EXPECT_EQ(third.received.find("already playing"), std::string::npos);
}

TEST(Collisions, AHangUpWhileAnotherProcessHoldsTheLockLogsWhatWasNotSaved) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  door.WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
  LayOutNode(door, "1", "Jane Doe");
  door.Send("\r\rB\r1\r\r0\rG\r");  // a word bought: $ 100 spent
  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {"node1.cfg"}));
  ASSERT_TRUE(door.ReadUntil("Enter Your letter -=> ")) << Escaped(door.received);
  const std::string players = door.ReadFile("SPELSTAK.PLY");
  HeldLock lock(door.Path("SPELSTAK.LCK"));
  ASSERT_TRUE(lock.held);

  ASSERT_TRUE(door.Signal(SIGHUP));
  int status = door.WaitExit(5);
  EXPECT_NE(status, -1) << "still running when the board's SIGTERM comes";
  if (status == -1) {
    door.Signal(SIGTERM);
    if (door.WaitExit(5) == -1) door.Signal(SIGKILL);
    return;
  }
  EXPECT_EQ(status, 0) << door.Stderr();
  const std::string log = door.ReadFile("SPELSTAK.ERR");
  EXPECT_EQ(log.rfind("Spellstake ERROR 75 at line 0 on ", 0), 0u) << Escaped(log);
  EXPECT_NE(log.find("\r\n  not saved: Jane Doe 2400\r\n"), std::string::npos) << Escaped(log);
  EXPECT_EQ(door.ReadFile("SPELSTAK.BAD").rfind("Jane Doe Dropped Carrier on ", 0), 0u);
  EXPECT_EQ(door.ReadFile("SPELSTAK.PLY"), players);
}

}  // namespace
}  // namespace spelstak
