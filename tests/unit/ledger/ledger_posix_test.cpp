// The ledger on the real file system in a temporary directory. Several
// processes (forked, each one node of a BBS sharing the directory) start,
// look up and save different players at once: every player must be in the
// players file afterwards and every play in the day file. Then a save
// killed at each step of its rewrite (a disk that ends the process right
// after a call of that kind): the players file is always the old one or the
// new one.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "door/call_settings.h"
#include "door/data_files.h"
#include "door/door_error.h"
#include "ledger/daily_limit.h"
#include "ledger/player_lookup.h"
#include "ledger/players_file.h"
#include "platform/disk_file_system.h"
#include "support/fault_disk.h"
#include "support/raised.h"
#include "support/test_call.h"
#include "unit/platform/temp_dir.h"

namespace spelstak {
namespace {

// One node's call on `fs`, in the current directory.
struct Node {
  Node(FileSystem& fs, const std::string& name)
      : setup({.ansi = true, .userName = name}),
        platform{setup.machine.console, setup.machine.serial, setup.machine.clock, setup.machine.random, fs},
        call(platform) {
    call.callState = setup.call.callState;
    call.files = setup.call.files;
    call.portOpen = setup.call.portOpen;
    call.trap = setup.call.trap;
    // The fake clock moves on at once; a wait for another node's lock must
    // really let that node run.
    setup.machine.clock.onWait = [](FakeClock&) { ::usleep(10000); };
  }
  TestCall setup;
  Platform platform;
  Call call;
};

std::string Read(const std::string& path) {
  auto fs = NewPosixFileSystem();
  std::string text;
  if (!fs->ReadWhole(path, &text).Succeeded()) return "(missing)";
  return text;
}

// Runs `body` in a child process inside `dir`; the child's exit status.
template <typename Body>
pid_t Spawn(const TempDir& dir, int startPipe, Body body) {
  pid_t child = ::fork();
  if (child != 0) return child;
  if (::chdir(dir.path().c_str()) != 0) ::_exit(10);
  char go;
  if (startPipe >= 0 && ::read(startPipe, &go, 1) != 1) ::_exit(11);
  int error = RaisedErrorNumber(body);
  ::_exit(error == 0 ? 0 : 20 + error % 50);
}

int ExitStatus(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(LedgerOnDisk, NodesSavingAtOnceLoseNoPlayer) {
  TempDir dir;
  constexpr int kNodes = 8;
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (int n = 0; n < kNodes; ++n) {
    children.push_back(Spawn(dir, start[0], [n] {
      auto fs = NewPosixFileSystem();
      Node node(*fs, "Player " + std::to_string(n));
      Call& call = node.call;
      call.callState.settings.dailyLimit = DailyLimitOf("5");
      node.setup.machine.serial.CallerTypes("\r");
      for (int round = 0; round < 3; ++round) {
        LoadPlayersAtStartUp(call);
        PlayerLookup(call);
        SavePlayer(call);
        call.ledger.currentPlayer.money = std::to_string(1000 + n);
        SavePlayer(call);
        node.setup.machine.serial.CallerTypes("\r");
        call.ledger = LedgerState{};
      }
    }));
  }
  ::close(start[0]);
  ASSERT_EQ(::write(start[1], std::string(kNodes, 'g').data(), kNodes), kNodes);
  ::close(start[1]);
  for (pid_t child : children) EXPECT_EQ(ExitStatus(child), 0);

  PlayerTable table = ParsePlayersFile(Read(dir / "SPELSTAK.PLY"));
  ASSERT_EQ(table.playerCount, kNodes + 1);
  for (int n = 0; n < kNodes; ++n) {
    int row = FindPlayer(table, "Player " + std::to_string(n));
    ASSERT_GT(row, 0) << n;
    EXPECT_EQ(table.rows[static_cast<size_t>(row)].money, std::to_string(1000 + n));
  }
  EXPECT_GT(FindPlayer(table, "Sysop"), 0);
  std::string day = Read(dir / "SPELSTAK.DAY");
  EXPECT_EQ(std::count(day.begin(), day.end(), '\n'), 1 + 3 * kNodes);
}

TEST(LedgerOnDisk, SaveKilledAtAnyStepLeavesTheOldOrTheNewFile) {
  const std::string old =
      " 1 \r\nPosition Open,              0,            12-01-2026\r\n"
      "Position Open,              0,            12-01-2026\r\n"
      "Jane Doe,     100,          12-01-2026\r\n";
  const std::string saved =
      " 1 \r\nPosition Open,              0,            12-01-2026\r\n"
      "Position Open,              0,            12-01-2026\r\n"
      "Jane Doe,      777,         12-24-2026\r\n";
  struct Case {
    const char* step;
    bool isNew;
  } cases[] = {{"create", false}, {"write", false}, {"sync", false}, {"rename", true}, {"never", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    TempDir dir;
    ASSERT_TRUE(NewPosixFileSystem()->ReplaceAtomically(dir / "SPELSTAK.PLY", old).Succeeded());
    pid_t child = Spawn(dir, -1, [&] {
      const std::string step = c.step;
      auto disk = NewPosixDisk();
      FaultDisk dying(*disk);
      dying.afterCall = [&](const std::string& kind) {
        if (kind == step) ::_exit(0);
      };
      DiskFileSystem fs(dying);
      Node node(fs, "Jane Doe");
      node.call.ledger.currentPlayer = {"Jane Doe", " 777", "12-24-2026"};
      node.call.ledger.playerFound = true;
      SavePlayer(node.call);
    });
    EXPECT_EQ(ExitStatus(child), 0);
    EXPECT_EQ(Read(dir / "SPELSTAK.PLY"), c.isNew ? saved : old);
  }
}

}  // namespace
}  // namespace spelstak
