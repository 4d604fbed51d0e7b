// spelstak-players killed part-way through its changes, on the real file
// system: a child process runs one command on a disk that sends the child
// SIGKILL at its Nth rewrite step (the temporary created, written, synced,
// closed, renamed), for every N until the command runs through.
// Whatever step the kill lands on, every file the command changes is found
// whole: as it was, or as the command leaves it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>

#include "ledger/bulletins.h"
#include "ledger/players_file.h"
#include "platform/disk.h"
#include "platform/disk_file_system.h"
#include "players/players_tool.h"
#include "support/fakes.h"
#include "support/fault_disk.h"
#include "support/players.h"
#include "text/date_text.h"
#include "unit/platform/temp_dir.h"

namespace spelstak {
namespace {

std::string Read(const std::string& path) {
  std::string text;
  if (!NewPosixFileSystem()->ReadWhole(path, &text).Succeeded()) return "(missing)";
  return text;
}

void Write(const std::string& path, const std::string& text) {
  ASSERT_TRUE(NewPosixFileSystem()->ReplaceAtomically(path, text).Succeeded());
}

// The disk calls a rewrite is made of, one after another.
bool IsRewriteStep(const std::string& kind) {
  return kind == "create" || kind == "write" || kind == "sync" || kind == "close" || kind == "rename";
}

// Runs the tool in a child killed at rewrite step `killAt` (counting from 1);
// true when the child was killed, false when it ran through (exit 0).
bool RunKilledAt(const TempDir& dir, const std::vector<std::string>& args, int killAt) {
  const pid_t child = ::fork();
  if (child == 0) {
    int steps = 0;
    auto disk = NewPosixDisk();
    FaultDisk dying(*disk);
    dying.afterCall = [&](const std::string& kind) {
      if (IsRewriteStep(kind) && ++steps == killAt) ::raise(SIGKILL);
    };
    DiskFileSystem fs(dying);
    auto clock = NewSystemClock();
    auto random = NewRandom();
    ToolPlatform p{fs, *clock, *random};
    std::vector<std::string> all = {"-d", dir.path()};
    all.insert(all.end(), args.begin(), args.end());
    std::string out, err;
    ::_exit(RunPlayersTool(all, p, &out, &err));
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status)) return true;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  return false;
}

TEST(PlayersToolKilled, EveryFileIsOldOrNewWhereverTheKillLands) {
  const std::string today = DateText(NewSystemClock()->Wall());
  const PlayerTable table = TableOf({{"Jane Doe", "9000", "12-20-2026"}, {"Sysop", "2500", "12-01-2026"}});
  PlayerTable set = table;
  set.rows[2].money = " 10000";
  SortPlayers(set);
  const std::string config =
      "x\r\nSPITFIRE\r\nBoard\r\nJohn\r\nSmith\r\nDROP.SYS\r\n60\r\ncolour.ans\r\nplain.asc\r\n3\r\n";
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> newFiles;  // each file the command rewrites, as it leaves it
  };
  for (const Case& c : {
           Case{{"set", "Sysop", "10000"}, {{"SPELSTAK.PLY", PlayersFileText(set)}}},
           Case{{"forgive", "Sysop"}, {{"SPELSTAK.DAY", today + "\r\nJane Doe\r\n"}}},
           Case{{"bulletins"},
                {{"plain.asc", BulletinText(table, "Spellstake", false)},
                 {"colour.ans", BulletinText(table, "Spellstake", true)}}},
       }) {
    SCOPED_TRACE(c.args[0]);
    int killAt = 1;
    for (;; ++killAt) {
      TempDir dir;
      Write(dir / "SPELSTAK.PLY", PlayersFileText(table));
      Write(dir / "SPELSTAK.DAY", today + "\r\nSysop\r\nJane Doe\r\nSysop\r\n");
      Write(dir / "SPELSTAK.cfg", config);
      Write(dir / "plain.asc", "old plain\r\n");
      Write(dir / "colour.ans", "old colour\r\n");
      const std::map<std::string, std::string> old = {{"SPELSTAK.PLY", Read(dir / "SPELSTAK.PLY")},
                                                      {"SPELSTAK.DAY", Read(dir / "SPELSTAK.DAY")},
                                                      {"plain.asc", "old plain\r\n"},
                                                      {"colour.ans", "old colour\r\n"}};
      const bool killed = RunKilledAt(dir, c.args, killAt);
      for (const auto& [name, before] : old) {
        const std::string now = Read(dir / name);
        auto changed = c.newFiles.find(name);
        const std::string after = changed == c.newFiles.end() ? before : changed->second;
        if (killed) {
          EXPECT_TRUE(now == before || now == after) << name << " killed at step " << killAt << ": " << Escaped(now);
        } else {
          EXPECT_EQ(now, after) << name;
        }
      }
      if (!killed) break;
      ASSERT_LT(killAt, 40) << "the command never ran through";
    }
    // Five steps to each rewrite, then one more run that is not killed.
    EXPECT_EQ(killAt, 5 * static_cast<int>(c.newFiles.size()) + 1);
  }
}

}  // namespace
}  // namespace spelstak
