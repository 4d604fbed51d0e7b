// Whole start-ups through RunDoor on the fake machine, on the paths that end
// before the players file: the command line's choice of configuration file,
// and the failures the error trap reports (exit status, log line, closing).
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

const std::string kNoSysopNames = ConfigFile{}.Board("Board").Sysop("", "").FirstLines(5).Text();

std::string ErrLog(FakeMachine& m) { return m.disk.File("SPELSTAK.ERR"); }

// Only SPELSTAK.cfg is on the disk, so the error number shows which file was tried: 5 means that
// file was opened and found wanting, 53 that another name was looked for. "LOCAL X" gives 53
// because the whole command line is taken as the file name, not just its first word.
TEST(StartUp, CommandLineChoosesTheConfigurationFile) {
  const std::string noNames = "  cannot read the sysop's name from SPELSTAK.cfg: line 4 is empty\r\n";
  struct Case {
    std::string commandLine;
    int error;  // SPELSTAK.cfg holds no Sysop names (error 5); other names are missing (53)
    std::string detail;
  } cases[] = {{"", 5, noNames},
               {"local", 5, noNames},
               {"Local", 5, noNames},
               {"LOCAL", 5, noNames},
               {"LOCAL X", 53, "  cannot open LOCAL X: No such file or directory\r\n"},
               {"door.cfg", 53, "  cannot open door.cfg: No such file or directory\r\n"}};
  for (const Case& c : cases) {
    FakeMachine m;
    m.disk.Put("SPELSTAK.cfg", kNoSysopNames);
    EXPECT_EQ(RunDoor(m.platform, c.commandLine), 1) << c.commandLine;
    // The whole log is compared, so a failure must leave exactly one entry. The date and time are
    // FakeClock's starting values, which also means that no wait may have moved the clock by a
    // second before the entry is written.
    EXPECT_EQ(ErrLog(m),
              "Spellstake ERROR " + std::to_string(c.error) + " at line 0 on 12-24-2026 at 12:00:00\r\n" + c.detail)
        << c.commandLine;
  }
}

TEST(StartUp, MissingConfigurationFileIsReportedLocally) {
  FakeMachine m;
  EXPECT_EQ(RunDoor(m.platform, "LOCAL"), 1);
  const ScreenModel& s = m.console.lastRendered;
  // No configuration was read, so the board's name is empty and the line shrinks to "Returning to
  // .". The empty last row checks that nothing is printed right after the closing lines.
  const char* rows[] = {"Please notify SYSOP of Program failure in Spellstake",
                        "Error  53 in line  0",
                        "File not found",
                        "Closing the Spellstake DOOR . . .",
                        "Returning to .",
                        "Please wait for the BBS to reload . . .",
                        ""};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(s.RowTrimmed(r + 1), rows[r]) << "row " << r + 1;
  EXPECT_EQ(s.At(4, 1).fg, 11);  // "Closing the " in cyan
  // FakeSerial counts a write before it can fail or be dropped, so 0 means the door did not even
  // try to send.
  EXPECT_EQ(m.serial.writes, 0);
}

// A remote start whose drop file names COM port `port`; the port cannot be
// reached when `openFails`.
struct RemoteStart {
  // The constructor does the whole run, so a test only inspects the members afterwards. The
  // configuration says DROP.SYS while the disk holds drop.sys: the start-up reaches the port, the
  // drop file's sixth line, only if the name is found whatever its case, and messages then show
  // the name as stored.
  RemoteStart(const std::string& port, bool openFails) {
    m.disk.Put("/bbs/Node1/door.cfg", ConfigFile{}.Sysop("john", "smith").Drop("/bbs/node1/DROP.SYS").Text());
    m.disk.Put("/bbs/node1/drop.sys", "x\r\nJane Doe\r\n\r\n\r\n2400\r\n" + port + "\r\n30\r\n\r\n\r\nTRUE\r\n10\r\n");
    m.serial.failOpen = openFails;
    status = RunDoor(m.platform, "/bbs/Node1/door.cfg", {}, &sysopNote);
  }
  FakeMachine m;
  int status = -1;
  std::string sysopNote;
};

TEST(StartUp, PortFailuresGoToTheTrapBeforeAnythingIsSent) {
  struct Case {
    // Port 1 becomes /dev/ttyS0, one lower. "1;rm" begins with a valid number, so it is refused
    // only if the whole text is checked.
    std::string port;
    // False for the malformed ports: FakeSerial would then open any device it was given, so error
    // 64 has to come from the door's own check of the text.
    bool openFails;
    int error;
    const char* message;
    std::string detail;  // the log's detail line, and the note for the sysop's standard error
  } cases[] = {
      {"1", true, 53, "File not found", "cannot open /dev/ttyS0: No such file or directory"},
      {"1;rm", false, 64, "Bad file name specified",
       "cannot open COM port \"1;rm\" of /bbs/node1/drop.sys: not a port number from 1 to 255"},
      {"", false, 64, "Bad file name specified",
       "cannot open COM port \"\" of /bbs/node1/drop.sys: not a port number from 1 to 255"},
  };
  for (const Case& c : cases) {
    RemoteStart r(c.port, c.openFails);
    EXPECT_EQ(r.status, 1) << c.port;
    EXPECT_EQ(ErrLog(r.m), "Spellstake ERROR " + std::to_string(c.error) +
                               " at line 0 on 12-24-2026 at 12:00:00\r\n  " + c.detail + "\r\n")
        << c.port;
    // The note carries the bare detail, without the indent and line end that the log adds around
    // it.
    EXPECT_EQ(r.sysopNote, c.detail);
    const ScreenModel& s = r.m.console.lastRendered;
    EXPECT_EQ(s.RowTrimmed(3), c.message) << c.port;
    EXPECT_EQ(s.RowTrimmed(5), "Returning to The Board.") << c.port;
    EXPECT_EQ(r.m.serial.sent, "") << c.port;
  }
}

// The closing lines name the board from the configuration file as far as it
// was read, also when the start-up fails before the call's settings are.
TEST(StartUp, AFailureBeforeTheSettingsAreReadStillNamesTheBoard) {
  const struct {
    const char* what;
    // The second text is written out by hand to put blanks around the board's name: the expected
    // closing line drops the leading ones and keeps the trailing one. Its drop file is not on the
    // disk, which is what makes that start-up fail.
    std::string config;
    const char* returning;
  } cases[] = {
      {"sysop's name missing", kNoSysopNames, "Returning to Board."},
      {"drop file missing", "x\r\nSPITFIRE\r\n  My Board \r\nJohn\r\nSmith\r\n/bbs/DROP.SYS\r\n60\r\n",
       "Returning to My Board ."},
  };
  for (const auto& c : cases) {
    FakeMachine m;
    m.disk.Put("door.cfg", c.config);
    EXPECT_EQ(RunDoor(m.platform, "door.cfg"), 1) << c.what;
    std::string returning;
    // The closing lines may stand on any row above the two status rows, 24 and 25, so all of rows
    // 1 to 23 are searched. If none matches, the string stays empty and the comparison fails.
    for (int r = 1; r <= 23; ++r)
      if (m.console.lastRendered.RowTrimmed(r).starts_with("Returning to "))
        returning = m.console.lastRendered.RowTrimmed(r);
    EXPECT_EQ(returning, c.returning) << c.what;
  }
}

// Under the log line, indented, what failed and why: the data files read at
// start-up, each named.
TEST(StartUp, TheLogSaysWhatFailedAndWhy) {
  const std::string local = ConfigFile{}.Board("B").Drop("").Limit("3").Text();
  const std::string remote = ConfigFile{}.Board("B").Drop("/bbs/node1/DROP.SYS").FirstLines(7).Text();
  const struct {
    const char* what;
    // A players file that does not exist is no failure, as the local call further down shows. One
    // that exists but holds only blanks is damaged, so it gives 62 and not 53.
    std::map<std::string, std::string> files;
    std::string log;
  } cases[] = {
      {"drop file missing",
       {{"SPELSTAK.cfg", remote}},
       " 53 at line 0 on 12-24-2026 at 12:00:00\r\n  cannot open /bbs/node1/DROP.SYS: No such file or directory\r\n"},
      {"players file of blanks",
       {{"SPELSTAK.cfg", local}, {"SPELSTAK.PLY", "  \r\n"}},
       " 62 at line 0 on 12-24-2026 at 12:00:00\r\n  cannot read SPELSTAK.PLY: damaged (cut short, or not the records "
       "its count says)\r\n"},
      {"day file of blanks",
       {{"SPELSTAK.cfg", local}, {"SPELSTAK.DAY", " \r\n"}},
       " 62 at line 0 on 12-24-2026 at 12:00:00\r\n  cannot read SPELSTAK.DAY: damaged (cut short, or not the records "
       "its count says)\r\n"},
  };
  for (const auto& c : cases) {
    FakeMachine m;
    for (const auto& [name, text] : c.files) m.disk.Put(name, text);
    // The command line decides the kind of call: empty starts a local one, which gets by with an
    // empty drop file path, while naming SPELSTAK.cfg starts a remote one that must open the drop
    // file.
    EXPECT_EQ(RunDoor(m.platform, c.files.at("SPELSTAK.cfg") == local ? "" : "SPELSTAK.cfg"), 1) << c.what;
    EXPECT_EQ(ErrLog(m), "Spellstake ERROR" + c.log) << c.what;
  }
}

// This ending bypasses the error trap: it has its own exit status, 2, and writes no log entry, but
// the sysop's note is still filled in.
TEST(StartUp, UnsupportedBbsTypeEndsWithoutClosingMessages) {
  FakeMachine m;
  m.disk.Put("door.cfg", ConfigFile{}.Bbs("WILDCAT").Board("B").Drop("drop.sys").FirstLines(7).Text());
  // The drop file is present, so its absence cannot be what stops the call.
  m.disk.Put("DROP.SYS", "x\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n30\r\n");
  std::string sysopNote;
  EXPECT_EQ(RunDoor(m.platform, "door.cfg", {}, &sysopNote), 2);
  EXPECT_EQ(sysopNote, "cannot use BBS type \"WILDCAT\" of door.cfg: the door supports SPITFIRE only");
  const ScreenModel& s = m.console.lastRendered;
  EXPECT_EQ(s.RowTrimmed(2), "This door does not presently support WILDCAT");
  // The trap would print its "Closing the" line on this row.
  EXPECT_EQ(s.RowTrimmed(4), "");
  EXPECT_FALSE(m.disk.Has("SPELSTAK.ERR"));
  EXPECT_FALSE(m.serial.open);
}

TEST(StartUp, LocalCallFromTheStatusRowsToTheClose) {
  FakeMachine m;
  // The names are in mixed case on purpose: the status row and the players file must both show
  // "John Smith". The drop file named here is not on the disk, and a local call must succeed
  // without it.
  m.disk.Put("SPELSTAK.cfg", ConfigFile{}.Sysop("jOHN", "smith").Drop("/bbs/drop.sys").Text());
  m.console.Type("\r\rq\rn\r");  // welcome pause, statistics pause, quit, no final scores
  EXPECT_EQ(RunDoor(m.platform, "Local"), 0);
  const ScreenModel& s = m.console.lastRendered;
  EXPECT_NE(s.RowText(24).find("John Smith"), std::string::npos);
  EXPECT_NE(s.RowText(25).find("<F10>=DOS"), std::string::npos);
  EXPECT_NE(s.RowText(25).find("Chat NOT AVAIL."), std::string::npos);
  int closing = 0;
  // A local call that ends normally returns to DOS, although the configuration names The Board.
  for (int r = 1; r <= 23; ++r)
    if (s.RowTrimmed(r) == "Returning to DOS.") closing = r;
  // Screen rows count from 1, so the row above exists only if closing is at least 2; the assertion
  // ends the test before a bad row is read.
  ASSERT_GT(closing, 1);
  EXPECT_EQ(s.RowTrimmed(closing - 1), "Closing the Spellstake DOOR . . .");
  EXPECT_NE(m.disk.File("SPELSTAK.PLY").find("John Smith"), std::string::npos);
  EXPECT_EQ(m.serial.writes, 0);
  EXPECT_FALSE(m.serial.open);
  EXPECT_FALSE(m.disk.Has("SPELSTAK.ERR"));
}

}  // namespace
}  // namespace spelstak
