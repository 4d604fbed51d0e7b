// spelstak-players changing the players and day files while doors play in
// the same data directory: four callers each make a call while the tool sets
// one player's money again and again and takes his plays of today out. Every
// caller's row and play line survives, and so does the tool's last change;
// the row of a caller playing now is left alone until his call ends.
// Then a lock another process keeps too long, and a directory the tool may
// not write in: one error line, status 2, the files as they were.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "e2e/door_process.h"
#include "e2e/tool_process.h"
#include "ledger/players_file.h"
#include "support/fakes.h"
#include "support/players.h"
#include "text/date_text.h"

namespace spelstak {
namespace {

constexpr int kNodes = 4;

int RunTool(const std::string& dir, const std::string& args, const std::string& errFile = "/dev/null",
            const std::string& outFile = "/dev/null") {
  return e2e::RunToolIn(dir, SPELSTAK_PLAYERS_BINARY, args, errFile, outFile);
}

std::string Today() { return DateText(NewSystemClock()->Wall()); }

TEST(PlayersToolWithDoors, ChangesWhileNodesPlayLoseNothing) {
  std::vector<std::unique_ptr<e2e::DoorProcess>> doors;
  doors.push_back(std::make_unique<e2e::DoorProcess>());
  for (int n = 1; n < kNodes; ++n) doors.push_back(std::make_unique<e2e::DoorProcess>(doors[0]->Dir()));
  e2e::DoorProcess& first = *doors[0];
  const std::string dir = first.Dir();
  const std::string today = Today();
  first.WriteFile("SPELSTAK.PLY", PlayersFileText(TableOf({{"Keeper", "100", today}, {"Sysop", "2500", today}})));
  first.WriteFile("SPELSTAK.DAY", today + "\r\nKeeper\r\nKeeper\r\n");
  first.WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
  for (int n = 0; n < kNodes; ++n) {
    e2e::DoorProcess& door = *doors[static_cast<size_t>(n)];
    ASSERT_TRUE(door.Ready());
    const std::string node = std::to_string(n + 1);
    door.WriteFile("node" + node + ".cfg", "unused\r\nSPITFIRE\r\nThe Board\r\nJohn\r\nSmith\r\nDROP" + node +
                                               ".SYS\r\n60\r\nNONE\r\nNONE\r\n3\r\n--\r\n");
    door.WriteFile("DROP" + node + ".SYS",
                   "1\r\nCaller " + node + "\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nFALSE\r\n10\r\n");
    door.Send("\r\rQ\rN\r");
  }
  for (int n = 0; n < kNodes; ++n)
    ASSERT_TRUE(doors[static_cast<size_t>(n)]->Start(SPELSTAK_BINARY, {"node" + std::to_string(n + 1) + ".cfg"}));

  // The tool changes the files while any door still runs.
  int sets = 0;
  std::vector<int> exits(kNodes, -1);
  for (int running = kNodes; running > 0;) {
    ++sets;
    ASSERT_EQ(RunTool(dir, "set Keeper " + std::to_string(1000 + sets)), 0) << sets;
    if (sets == 2) {
      ASSERT_EQ(RunTool(dir, "forgive Keeper"), 0);
    }
    running = 0;
    for (int n = 0; n < kNodes; ++n) {
      if (exits[static_cast<size_t>(n)] < 0)
        exits[static_cast<size_t>(n)] = doors[static_cast<size_t>(n)]->WaitExit(0.02);
      if (exits[static_cast<size_t>(n)] < 0) ++running;
    }
    ASSERT_LT(sets, 2000) << "the doors did not finish";
  }
  if (sets < 2) {
    ASSERT_EQ(RunTool(dir, "forgive Keeper"), 0);
  }
  for (int n = 0; n < kNodes; ++n) EXPECT_EQ(exits[static_cast<size_t>(n)], 0) << n;

  const std::string players = first.ReadFile("SPELSTAK.PLY");
  const PlayerTable table = ParsePlayersFile(players);
  EXPECT_EQ(table.playerCount, 2 + kNodes) << Escaped(players);
  const int keeper = FindPlayer(table, "Keeper");
  ASSERT_GT(keeper, 0) << Escaped(players);
  EXPECT_EQ(table.rows[static_cast<size_t>(keeper)].money, std::to_string(1000 + sets));
  for (int n = 1; n <= kNodes; ++n) EXPECT_GT(FindPlayer(table, "Caller " + std::to_string(n)), 0) << n;
  std::string day = first.ReadFile("SPELSTAK.DAY");
  EXPECT_EQ(day.substr(0, 12), today + "\r\n");
  EXPECT_EQ(Occurrences(day, "\r\n"), 1 + kNodes) << Escaped(day);
  EXPECT_EQ(Occurrences(day, "Keeper"), 0) << Escaped(day);
  for (int n = 1; n <= kNodes; ++n) EXPECT_EQ(Occurrences(day, "Caller " + std::to_string(n) + "\r\n"), 1) << n;
  EXPECT_EQ(RunTool(dir, "check", "/dev/null", "check.txt"), 0) << first.ReadFile("check.txt");
}

// A caller in the middle of his call: the tool leaves his row alone (his
// door would save its own money over it) until the call is over.
TEST(PlayersToolWithDoors, ARowIsNotChangedWhileItsCallerPlays) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  const std::string dir = door.Dir();
  const std::string today = Today();
  door.WriteFile("SPELSTAK.PLY", PlayersFileText(TableOf({{"Keeper", "100", today}, {"Sysop", "2500", today}})));
  door.WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
  door.WriteFile("node1.cfg",
                 "unused\r\nSPITFIRE\r\nThe Board\r\nJohn\r\nSmith\r\nDROP1.SYS\r\n60\r\nNONE\r\nNONE\r\n3\r\n--\r\n");
  door.WriteFile("DROP1.SYS", "1\r\nKeeper\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nFALSE\r\n10\r\n");
  door.Send("\r\r");
  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {"node1.cfg"}));
  ASSERT_TRUE(door.ReadUntil("What will it be?")) << Escaped(door.received);
  const std::string players = door.ReadFile("SPELSTAK.PLY");
  EXPECT_EQ(RunTool(dir, "set Keeper 5000", "err.txt"), 1);
  EXPECT_EQ(door.ReadFile("err.txt"),
            "spelstak-players: SPELSTAK.PLY: Keeper is playing on a node now; try again when the call ends; "
            "nothing changed\n");
  EXPECT_EQ(door.ReadFile("SPELSTAK.PLY"), players);
  EXPECT_EQ(RunTool(dir, "set Sysop 7"), 0);  // another row may change

  door.Send("Q\rN\r");
  ASSERT_EQ(door.WaitExit(10), 0) << Escaped(door.received);
  ASSERT_EQ(RunTool(dir, "set Keeper 5000", "err.txt"), 0) << door.ReadFile("err.txt");
  const PlayerTable table = ParsePlayersFile(door.ReadFile("SPELSTAK.PLY"));
  EXPECT_EQ(table.rows[static_cast<size_t>(FindPlayer(table, "Keeper"))].money, "5000");
  EXPECT_EQ(table.rows[static_cast<size_t>(FindPlayer(table, "Sysop"))].money, "7");
}

// A node that keeps the lock longer than the tool will wait.
TEST(PlayersToolWithDoors, ALockHeldTooLongChangesNothing) {
  e2e::DoorProcess place;
  ASSERT_TRUE(place.Ready());
  const std::string players = PlayersFileText(TableOf({{"Sysop", "2500", Today()}}));
  place.WriteFile("SPELSTAK.PLY", players);
  const int fd = ::open((place.Dir() + "/SPELSTAK.LCK").c_str(), O_RDWR | O_CREAT, 0666);
  ASSERT_GE(fd, 0);
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(fd, F_SETLK, &fl), 0);
  EXPECT_EQ(RunTool(place.Dir(), "set Sysop 5 --wait 1", "err.txt"), 2);
  ::close(fd);
  const std::string err = place.ReadFile("err.txt");
  EXPECT_EQ(err.rfind("spelstak-players: SPELSTAK.PLY: the lock ", 0), 0u) << err;
  EXPECT_NE(err.find("SPELSTAK.LCK stayed held by another process for 1 second; nothing changed\n"), std::string::npos)
      << err;
  EXPECT_EQ(place.ReadFile("SPELSTAK.PLY"), players);
  EXPECT_EQ(RunTool(place.Dir(), "set Sysop 5 --wait 1"), 0);
  EXPECT_NE(place.ReadFile("SPELSTAK.PLY").find("Sysop,         5,"), std::string::npos);
}

// A data directory the tool may not write in (run as an unprivileged user
// when the test runs as root).
TEST(PlayersToolWithDoors, AnUnwritableDirectoryChangesNothing) {
  char pattern[] = "/tmp/spelstak-players-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  const std::string players = PlayersFileText(TableOf({{"Sysop", "2500", Today()}}));
  std::ofstream(dir + "/SPELSTAK.PLY", std::ios::binary) << players;
  ::chmod((dir + "/SPELSTAK.PLY").c_str(), 0644);
  const e2e::ToolRun run = e2e::RunInReadOnlyDirectory(dir, SPELSTAK_PLAYERS_BINARY, {"-d", dir, "remove", "Sysop"});
  const std::string& message = run.err;
  EXPECT_EQ(run.status, 2) << message;
  EXPECT_EQ(message.rfind("spelstak-players: " + dir + "/SPELSTAK.PLY: cannot open ", 0), 0u) << message;
  EXPECT_NE(message.find("SPELSTAK.LCK: Permission denied\n"), std::string::npos) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  std::ifstream in(dir + "/SPELSTAK.PLY", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), players);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace spelstak
