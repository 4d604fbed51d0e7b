// Whole calls through RunDoor on the fake machine, as the ledger sees them:
// a first call seeding the players file and quitting, the same caller coming
// back, the final scores question, and calls ended before the caller's
// record was found (which must leave his row alone).
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <vector>

#include "ledger/finish_call.h"
#include "ledger/players_file.h"
#include "shell/startup.h"
#include "support/config_file.h"
#include "support/players.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

const std::string kConfig = ConfigFile{}
                                .Sysop("john", "smith")
                                .Drop("/bbs/drop.sys")
                                .Bulletins("/bbs/Ansi.bbs", "/bbs/Plain.bbs")
                                .Limit("2")
                                .Text();

// One remote call of Jane Doe (no ANSI) whose keys are `typed`.
int RunCallOf(FakeMachine& m, const std::string& typed) {
  m.disk.Put("door.cfg", kConfig);
  m.disk.Put("/bbs/drop.sys", "x\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nFALSE\r\n10\r\n");
  m.serial.toDoor.clear();
  m.serial.sent.clear();
  m.serial.CallerTypes(typed);
  return RunDoor(m.platform, "door.cfg", {{1, "/dev/fake"}});
}

TEST(LedgerCalls, FirstCallSeedsQuitsAndComesBack) {
  FakeMachine m;
  // Welcome pause, lookup pause, menu "Q", final scores "n".
  ASSERT_EQ(RunCallOf(m, "\r\rQ\rn\r"), 0);
  std::string seeded =
      " 2 \r\n"
      "Position Open,              0,            12-24-2026\r\n"
      "Position Open,              0,            12-24-2026\r\n"
      "Sysop,        2500,         12-24-2026\r\n"
      "Jane Doe,     2500,         12-24-2026\r\n";
  EXPECT_EQ(m.disk.File("SPELSTAK.PLY"), seeded);
  EXPECT_EQ(m.disk.File("SPELSTAK.DAY"), "12-24-2026\r\nJane Doe\r\n");
  std::string sent = m.serial.sent;
  EXPECT_NE(sent.find("Would you like to see the FINAL scores (Y/n) ?"), std::string::npos);
  EXPECT_EQ(sent.find("Your Standings Compared To Others:"), std::string::npos);  // "n" declined
  EXPECT_NE(sent.find("Making the Bulletins... Please wait ....."), std::string::npos);
  EXPECT_EQ(m.disk.File("/bbs/Plain.bbs").substr(0, 12), std::string(11, ' ') + "\xD6");
  EXPECT_EQ(m.disk.File("/bbs/Ansi.bbs").substr(11, 8), "\x1b[1;41m ");

  // Back the same day: found, the plays counted; "no" is not "n".
  ASSERT_EQ(RunCallOf(m, "\r\rQ\rno\r\r"), 0);
  sent = m.serial.sent;
  EXPECT_EQ(sent.find("Your name was not found"), std::string::npos);
  EXPECT_NE(sent.find("This is play number 2"), std::string::npos);
  EXPECT_NE(sent.find("Your Standings Compared To Others:"), std::string::npos);
  EXPECT_EQ(m.disk.File("SPELSTAK.PLY"), seeded);

  // The third call of the day is turned away before anything is saved.
  // (Rows out of order, which a save would sort.)
  std::string unsorted = seeded;
  unsorted.replace(unsorted.find("Jane Doe,     2500"), 18, "Jane Doe,     2600");
  m.disk.Put("SPELSTAK.PLY", unsorted);
  ASSERT_EQ(RunCallOf(m, ""), 0);
  EXPECT_NE(m.serial.sent.find("Sorry you can only play this door 2 time(s) a day!!"), std::string::npos);
  EXPECT_EQ(m.disk.File("SPELSTAK.PLY"), unsorted);
}

TEST(LedgerCalls, ForcedEndBeforeTheLookupLeavesTheCallersRow) {
  const std::string file =
      " 2 \r\n"
      "Position Open,              0,            12-01-2026\r\n"
      "Position Open,              0,            12-01-2026\r\n"
      "Jane Doe,     9000,         12-20-2026\r\n"
      "Sysop,        2500,         12-01-2026\r\n";
  for (const char* how : {"carrier", "idle"}) {
    FakeMachine m;
    m.disk.Put("SPELSTAK.PLY", file);
    m.clock.onWait = [&](FakeClock& clock) {
      if (std::string(how) == "carrier")
        m.serial.carrier = false;
      else
        clock.now += 60;  // nobody answers the welcome pause
    };
    RunCallOf(m, "");
    EXPECT_EQ(m.disk.File("SPELSTAK.PLY"), file) << how;
    EXPECT_TRUE(m.disk.Has("/bbs/Plain.bbs")) << how;  // the rest of the end still runs
  }
}

// Another process (a call under the same name on another node) holds the
// caller's name lock.
struct NamePlayingElsewhere : FileSystemWrapper {
  using FileSystemWrapper::FileSystemWrapper;
  Status Lock(const std::string& p, std::unique_ptr<FileLock>* l, const std::function<bool()>& w) override {
    if (p.rfind("SPELSTAK.NAM/", 0) != 0) return FileSystemWrapper::Lock(p, l, w);
    tried.push_back(p);
    return Status::Error(EWOULDBLOCK, "lock", p);
  }
  std::vector<std::string> tried;
};

// A second call under a name already playing is turned away at start-up:
// the notice and the page pause, the closing lines, no play recorded, nothing
// saved, no bulletin made; the same when he hangs up at the pause.
TEST(LedgerCalls, ASecondCallUnderANameAlreadyPlayingIsTurnedAway) {
  FakeMachine m;
  ASSERT_EQ(RunCallOf(m, "\r\rQ\rn\r"), 0);
  const std::map<std::string, std::string> before = m.disk.Files();
  for (const char* how : {"Enter", "hang-up"}) {
    NamePlayingElsewhere playing(m.files);
    Platform platform{m.console, m.serial, m.clock, m.random, playing};
    m.serial.sent.clear();
    m.serial.carrier = true;
    m.clock.onWait = [&](FakeClock&) {
      if (std::string(how) == "hang-up") m.serial.carrier = false;
    };
    m.serial.CallerTypes(std::string(how) == "Enter" ? "\r" : "");
    EXPECT_EQ(RunDoor(platform, "door.cfg", {{1, "/dev/fake"}}), 0) << how;
    ASSERT_EQ(playing.tried.size(), 1u);
    // 64-bit FNV-1a of the name's bytes, the same on every machine and version.
    EXPECT_EQ(playing.tried[0], "SPELSTAK.NAM/A62825389DA8BBC1");
    const std::string& sent = m.serial.sent;
    const size_t notice = sent.find("You are already playing on another node!!\r\n\r");
    ASSERT_NE(notice, std::string::npos) << Escaped(sent);
    EXPECT_EQ(sent.find("Welcome"), std::string::npos);
    auto files = m.disk.Files();
    if (std::string(how) == "hang-up") {
      EXPECT_NE(files["SPELSTAK.BAD"].find("Jane Doe Dropped Carrier"), std::string::npos);
      files.erase("SPELSTAK.BAD");
    } else {
      EXPECT_EQ(sent.substr(notice),
                "You are already playing on another node!!\r\n\rPress [Enter] to continue... \r\n\r"
                "Closing the Spellstake DOOR . . .\r\n\rReturning to The Board.\r\n\r"
                "Please wait for the BBS to reload . . .\r\n\r");
    }
    EXPECT_EQ(files, before) << how;
  }
}

TEST(FinishCall, RunsThroughWithoutWaitingWhenTheCallIsEnding) {
  TestCall t;
  t.call.callState.callEnding = true;
  t.call.answers.typed = "whatever was answered last";
  t.machine.disk.Put("SPELSTAK.PLY", PlayersFileText(TableOf({{"Jane Doe", "100", "12-01-2026"}})));
  t.call.ledger.currentPlayer = {"Jane Doe", " 4321", "12-24-2026"};
  t.call.ledger.playerFound = true;
  t.call.callState.settings.plainBulletin.stored = "PLAIN.BBS";
  EXPECT_TRUE(t.Run(FinishCall));
  EXPECT_EQ(t.closedStatus, 0);
  EXPECT_EQ(t.machine.clock.waits, 0);
  EXPECT_NE(t.machine.disk.File("SPELSTAK.PLY").find("Jane Doe,      4321,"), std::string::npos);
  EXPECT_NE(t.machine.disk.File("PLAIN.BBS").find("Jane Doe                        $4,321"), std::string::npos);
  std::string sent = t.Sent();
  EXPECT_NE(sent.find("Would you like to see the FINAL scores (Y/n) ?"), std::string::npos);
  EXPECT_NE(sent.find("The Top Scoring Player Ever Was:"), std::string::npos);
}

}  // namespace
}  // namespace spelstak
