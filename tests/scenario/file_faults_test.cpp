// One whole game call (a returning caller buys two words, wins the first
// with a bet, misses the second and pays to see it, adds a word, sees the
// final scores; both bulletins are made) played on a disk in memory that
// fails one of the call's file operations, or loses power at one of them.
// Whichever it is, the call ends through the error trap, no operation is
// tried again, and every file is one the door wrote whole (or had before).
#include <gtest/gtest.h>

#include <new>
#include <set>

#include "door/door_error.h"
#include "game/game_state.h"
#include "game/word_list.h"
#include "ledger/players_file.h"
#include "platform/disk_file_system.h"
#include "shell/startup.h"
#include "support/config_file.h"
#include "support/fakes.h"
#include "support/mem_disk.h"
#include "text/text_util.h"

namespace spelstak {
namespace {

const char kKeys[] =
    "\r\rB\r2\r\r0\rB\r500\rN\rbanana\r"  // two words; a bet on N forces the solve, won
    "Y\r0\rS\rCHERRX\rY\rY\r\r"           // the second missed, paid to see
    "Y\rA\rnotebook\rY\r\r"               // a word added
    "Y\r\r";                              // the final scores

const char* const kDataFiles[] = {"SPELSTAK.PLY", "SPELSTAK.dat", "SPELSTAK.DAY", "SCORES.ANS", "SCORES.TXT"};

struct WholeCall : FakeMachine {
  WholeCall() {
    random.values = {0.0};
    disk.Put("door.cfg", ConfigFile{}
                             .FirstLine("unused")
                             .Bbs("spitfire")
                             .Sysop("john", "SMITH")
                             .Bulletins("SCORES.ANS", "SCORES.TXT")
                             .Limit("3")
                             .Text());
    disk.Put("DROP.SYS", "1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nFALSE\r\n10\r\n");
    disk.Put("SPELSTAK.dat", " 2 \r\n0,BANANA,John Smith\r\n0,CHERRY,John Smith\r\n");
    disk.Put("SPELSTAK.PLY",
             " 3 \r\nPosition Open,0,12-01-2026\r\nPosition Open,0,12-01-2026\r\nSysop, 2500,12-01-2026\r\n"
             "Bob Roe, 3100,12-20-2026\r\nJane Doe, 2200,12-23-2026\r\n");
    disk.Put("SPELSTAK.DAY", "12-24-2026\r\nBob Roe\r\n");
  }

  int Run() {
    serial.CallerTypes(kKeys);
    return RunDoor(platform, "door.cfg");
  }
};

// What the call does when nothing fails: how many primitive calls it makes,
// and every content each data file holds at some moment of it.
struct CleanRun {
  CleanRun() {
    WholeCall c;
    for (const char* name : kDataFiles) versions[name].insert(c.disk.File(name));
    c.disk.afterCall = [this](MemDisk& d) {
      for (const char* name : kDataFiles) versions[name].insert(d.File(name));
    };
    status = c.Run();
    calls = c.disk.calls;
    log = c.disk.log;
  }
  int status = -1;
  long calls = 0;
  std::vector<std::string> log;
  std::map<std::string, std::set<std::string>> versions;
};

const CleanRun& Clean() {
  static const CleanRun run;
  return run;
}

// The trap's first line stands on the local screen (before the port is open
// the caller sees nothing).
bool ShowsTrap(const ScreenModel& screen) {
  for (int row = 1; row <= 25; ++row)
    if (screen.RowTrimmed(row) == "Please notify SYSOP of Program failure in Spellstake") return true;
  return false;
}

// Every data file holds a version the clean call gave it, parses, and no
// temporary is left beside it.
void ExpectWholeFiles(const MemDisk& disk) {
  for (const char* name : kDataFiles) {
    const std::string got = disk.File(name);
    EXPECT_TRUE(Clean().versions.at(name).count(got)) << name << " is torn: " << Escaped(got);
  }
  EXPECT_NO_THROW(ParsePlayersFile(disk.File("SPELSTAK.PLY")));
  WordList words;
  EXPECT_TRUE(ParseWordsFile(disk.File("SPELSTAK.dat"), &words));
  for (const auto& [name, contents] : disk.Files())
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << "left behind: " << name;
}

TEST(FileFaults, TheCleanCallTouchesEveryKindOfFileOperation) {
  const CleanRun& clean = Clean();
  ASSERT_EQ(clean.status, 0);
  RecordProperty("file_operations", static_cast<int>(clean.calls));
  std::set<std::string> kinds;
  for (const std::string& entry : clean.log) kinds.insert(entry.substr(0, entry.find(' ')));
  for (const char* kind : {"read", "create", "write", "sync", "close", "rename", "syncdir", "open", "lock"})
    EXPECT_TRUE(kinds.count(kind)) << kind;
  for (const char* name : kDataFiles) EXPECT_GE(Clean().versions.at(name).size(), 2u) << name << " unchanged";
}

// The Nth operation fails once; the call ends there through the trap, which
// logs it. Only the failed rewrite's own clean-up and the log line follow.
TEST(FileFaults, EachOperationOfACallFailingEndsItThroughTheTrap) {
  const struct {
    int err;
    const char* number;
  } kErrors[] = {{EIO, "75"}, {ENOSPC, "61"}, {EACCES, "70"}};
  for (const auto& e : kErrors) {
    for (long n = 1; n <= Clean().calls; ++n) {
      SCOPED_TRACE("errno " + std::to_string(e.err) + ", failing " + Clean().log[size_t(n - 1)]);
      WholeCall c;
      c.disk.failAt = n;
      c.disk.failErrno = e.err;
      EXPECT_EQ(c.Run(), kExitFailure);
      const std::string failed = c.disk.log[size_t(n - 1)];
      const std::string failedPath = failed.substr(failed.find(' ') + 1);
      for (size_t i = size_t(n); i < c.disk.log.size(); ++i) {
        const std::string& after = c.disk.log[i];
        const std::string path = after.substr(after.find(' ') + 1);
        bool cleanUp = (after.rfind("close ", 0) == 0 || after.rfind("remove ", 0) == 0) &&
                       (path == failedPath || path.find(".tmp4242") != std::string::npos);
        bool logLine = after.find("SPELSTAK.ERR") != std::string::npos || after == "syncdir .";
        EXPECT_TRUE(cleanUp || logLine) << "after the failure: " << after;
      }
      std::string log = c.disk.File("SPELSTAK.ERR");
      EXPECT_EQ(log.rfind(std::string("Spellstake ERROR ") + e.number + " at line 0 on 12-24-2026 at ", 0), 0u)
          << Escaped(log);
      EXPECT_EQ(Occurrences(log, "Spellstake ERROR"), 1);
      EXPECT_TRUE(ShowsTrap(c.console.lastRendered));
      EXPECT_EQ(c.disk.locksHeld, 0);
      c.disk.readOnly.clear();
      ExpectWholeFiles(c.disk);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// A node that never lets go of the lock holds this call up for the bounded
// wait only: then the trap ends it with its log line, nothing written.
TEST(FileFaults, ALockNeverReleasedEndsTheCallAfterTheWait) {
  WholeCall c;
  c.disk.heldElsewhere.insert("SPELSTAK.LCK");
  const double started = c.clock.now;
  EXPECT_EQ(c.Run(), kExitFailure);
  EXPECT_GE(c.clock.now - started, 30);
  EXPECT_LT(c.clock.now - started, 31);
  EXPECT_EQ(c.disk.File("SPELSTAK.ERR"),
            "Spellstake ERROR 75 at line 0 on 12-24-2026 at 12:00:30\r\n"
            "  cannot lock SPELSTAK.LCK: held by another process for more than 30 seconds\r\n");
  EXPECT_TRUE(ShowsTrap(c.console.lastRendered));
  auto files = c.disk.Files();
  files.erase("SPELSTAK.ERR");
  EXPECT_EQ(files, WholeCall().disk.Files());
}

// A caller who hangs up while the call waits for that lock is a lost carrier
// there, as at a prompt: logged, the call finished, no error.
TEST(FileFaults, AHangUpDuringTheLockWaitEndsTheCallAsAHangUp) {
  WholeCall c;
  c.disk.heldElsewhere.insert("SPELSTAK.LCK");
  const double started = c.clock.now;
  c.clock.onWait = [&](FakeClock& clock) {
    if (clock.now - started > 2) c.serial.carrier = false;
  };
  EXPECT_EQ(c.Run(), kExitNormal);
  EXPECT_LT(c.clock.now - started, 5);
  EXPECT_EQ(c.disk.File("SPELSTAK.BAD").rfind("Jane Doe Dropped Carrier on 12-24-2026 at 12:00:0", 0), 0u)
      << Escaped(c.disk.File("SPELSTAK.BAD"));
  EXPECT_EQ(c.disk.File("SPELSTAK.ERR"), "<missing>");
}

// The caller hangs up at the last page pause before the save while another
// process keeps the lock: the save waits 3 seconds from the hang-up, not 30
// (a board kills the door 10 seconds after it), then logs error 75 with what
// was not saved, and the call closes as after a lost carrier.
TEST(FileFaults, AHangUpWhileTheLockIsHeldLogsWhatWasNotSaved) {
  WholeCall clean;
  ASSERT_EQ(clean.Run(), kExitNormal);
  const std::string saved = clean.disk.File("SPELSTAK.PLY");
  const size_t row = saved.find("Jane Doe,");
  ASSERT_NE(row, std::string::npos);
  const std::string money = saved.substr(row + 9, saved.find(',', row + 9) - row - 9);

  WholeCall c;
  std::string keys = kKeys;
  keys.resize(keys.rfind("Y\r\r"));  // up to the word added, its page pause waiting
  keys.pop_back();
  double hungUpAt = -1;
  c.clock.onWait = [&](FakeClock& clock) {
    if (!c.serial.toDoor.empty() || hungUpAt >= 0) return;
    hungUpAt = clock.now;
    c.disk.heldElsewhere.insert("SPELSTAK.LCK");
    c.serial.carrier = false;
  };
  c.serial.CallerTypes(keys);
  EXPECT_EQ(RunDoor(c.platform, "door.cfg"), kExitNormal);
  ASSERT_GE(hungUpAt, 0);
  EXPECT_GE(c.clock.now - hungUpAt, 3);
  EXPECT_LT(c.clock.now - hungUpAt, 3.5);
  const std::string log = c.disk.File("SPELSTAK.ERR");
  EXPECT_EQ(log.rfind("Spellstake ERROR 75 at line 0 on 12-24-2026 at ", 0), 0u) << Escaped(log);
  EXPECT_NE(log.find("\r\n  not saved: Jane Doe " + Trim(money) + "\r\n"), std::string::npos) << Escaped(log);
  EXPECT_EQ(c.disk.File("SPELSTAK.BAD").rfind("Jane Doe Dropped Carrier on 12-24-2026", 0), 0u);
  EXPECT_EQ(c.disk.File("SPELSTAK.PLY").find("Jane Doe," + money + ","), std::string::npos);
}

// An allocation that fails (a players file of hundreds of megabytes read
// whole at start-up) ends through the trap with its log line, as a failed
// file operation does, instead of escaping the door.
TEST(FileFaults, AnAllocationFailureEndsThroughTheTrap) {
  struct HugePlayersFile : FileSystemWrapper {
    using FileSystemWrapper::FileSystemWrapper;
    Status ReadWhole(const std::string& p, std::string* c) override {
      if (p == "SPELSTAK.PLY") throw std::bad_alloc();
      return FileSystemWrapper::ReadWhole(p, c);
    }
  };
  WholeCall c;
  HugePlayersFile huge(c.files);
  Platform platform{c.console, c.serial, c.clock, c.random, huge};
  EXPECT_EQ(RunDoor(platform, "door.cfg"), kExitFailure);
  EXPECT_EQ(c.disk.File("SPELSTAK.ERR").rfind("Spellstake ERROR 7 at line 0 on 12-24-2026 at ", 0), 0u)
      << Escaped(c.disk.File("SPELSTAK.ERR"));
  EXPECT_TRUE(ShowsTrap(c.console.lastRendered));
}

// The power goes at each operation of the call: nothing reaches the disk
// from there on (the log line cannot be written either, so the trap ends
// silently), then the disk forgets what was not durable. Each file is whole,
// and the next call on that disk runs and clears the dead call's temporaries.
TEST(FileFaults, PowerLossAtEachOperationLeavesWholeFiles) {
  for (long n = 1; n <= Clean().calls; ++n) {
    WholeCall crashed;
    crashed.disk.cutAt = n;
    EXPECT_EQ(crashed.Run(), kExitFailure);
    EXPECT_EQ(crashed.disk.File("SPELSTAK.ERR"), "<missing>");
    EXPECT_EQ(crashed.disk.locksHeld, 0);
    for (int lost = 0; lost < 4; ++lost) {
      bool keepNames = lost & 1, keepData = lost & 2;
      SCOPED_TRACE("power lost at " + Clean().log[size_t(n - 1)] + (keepNames ? ", names kept" : "") +
                   (keepData ? ", data kept" : ""));
      WholeCall next;
      next.disk = crashed.disk;
      next.disk.PowerLoss(keepNames, keepData);
      for (const char* name : kDataFiles) {
        const std::string got = next.disk.File(name);
        EXPECT_TRUE(Clean().versions.at(name).count(got)) << name << " is torn: " << Escaped(got);
      }
      next.disk.pid = 5151;  // the crashed process is gone
      next.disk.afterCall = nullptr;
      size_t from = next.disk.log.size();
      EXPECT_EQ(next.Run(), kExitNormal);
      EXPECT_EQ(next.disk.File("SPELSTAK.ERR"), "<missing>");
      // A file the next call rewrites or appends to has no temporary of the dead one left.
      for (size_t i = from; i < next.disk.log.size(); ++i) {
        const std::string& entry = next.disk.log[i];
        if (entry.rfind("rename ", 0) != 0 && entry.rfind("open ", 0) != 0) continue;
        EXPECT_EQ(next.disk.File(entry.substr(entry.find(' ') + 1) + ".tmp4242"), "<missing>") << entry;
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace spelstak
