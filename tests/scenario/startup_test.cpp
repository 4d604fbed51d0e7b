// Whole start-ups through RunDoor on the fake machine, on the paths that end
// before the players file: the command line's choice of configuration file,
// and the failures the error trap reports (exit status, log line, closing).
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/fakes.h"

namespace spelstak {
namespace {

const char kNoSysopNames[] = "x\r\nSPITFIRE\r\nBoard\r\n\r\n\r\n";

std::string ErrLog(FakeMachine& m) { return m.files.files["SPELSTAK.ERR"]; }

TEST(StartUp, CommandLineChoosesTheConfigurationFile) {
  struct Case {
    std::string commandLine;
    int error;  // SPELSTAK.cfg holds no Sysop names (error 5); other names are missing (53)
  } cases[] = {{"", 5}, {"local", 5}, {"Local", 5}, {"LOCAL", 5}, {"LOCAL X", 53}, {"door.cfg", 53}};
  for (const Case& c : cases) {
    FakeMachine m;
    m.files.files["SPELSTAK.cfg"] = kNoSysopNames;
    EXPECT_EQ(RunDoor(m.platform, c.commandLine), 1) << c.commandLine;
    EXPECT_EQ(ErrLog(m), "Spellstake ERROR " + std::to_string(c.error) +
                             " at line 0 on 12-24-2026 at 12:00:00\r\n")
        << c.commandLine;
  }
}

TEST(StartUp, MissingConfigurationFileIsReportedLocally) {
  FakeMachine m;
  EXPECT_EQ(RunDoor(m.platform, "LOCAL"), 1);
  const ScreenModel& s = m.console.lastRendered;
  const char* rows[] = {"Please notify SYSOP of Program failure in Spellstake",
                        "Error  53 in line  0",
                        "File not found",
                        "Closing the Spellstake DOOR . . .",
                        "Returning to .",
                        "Please wait for the BBS to reload . . .",
                        ""};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(s.RowTrimmed(r + 1), rows[r]) << "row " << r + 1;
  EXPECT_EQ(s.At(4, 1).fg, 11);  // "Closing the " in cyan
  EXPECT_EQ(m.serial.writes, 0);
}

// A remote start whose drop file names COM port `port`; the port cannot be
// reached when `openFails`.
struct RemoteStart {
  RemoteStart(const std::string& port, bool openFails) {
    m.files.files["/bbs/Node1/door.cfg"] =
        "x\r\nSPITFIRE\r\nThe Board\r\njohn\r\nsmith\r\n/bbs/node1/DROP.SYS\r\n60\r\n"
        "NONE\r\nNONE\r\nU\r\n";
    m.files.files["/bbs/node1/drop.sys"] =
        "x\r\nJane Doe\r\n\r\n\r\n2400\r\n" + port + "\r\n30\r\n\r\n\r\nTRUE\r\n10\r\n";
    m.serial.failOpen = openFails;
    status = RunDoor(m.platform, "/bbs/Node1/door.cfg");
  }
  FakeMachine m;
  int status = -1;
};

TEST(StartUp, PortFailuresGoToTheTrapBeforeAnythingIsSent) {
  struct Case {
    std::string port;
    bool openFails;
    int error;
    const char* message;
  } cases[] = {
      {"1", true, 53, "File not found"},
      {"1;rm", false, 64, "Bad file name specified"},
      {"", false, 64, "Bad file name specified"},
  };
  for (const Case& c : cases) {
    RemoteStart r(c.port, c.openFails);
    EXPECT_EQ(r.status, 1) << c.port;
    EXPECT_EQ(ErrLog(r.m), "Spellstake ERROR " + std::to_string(c.error) +
                               " at line 0 on 12-24-2026 at 12:00:00\r\n")
        << c.port;
    const ScreenModel& s = r.m.console.lastRendered;
    EXPECT_EQ(s.RowTrimmed(3), c.message) << c.port;
    EXPECT_EQ(s.RowTrimmed(5), "Returning to The Board.") << c.port;
    EXPECT_EQ(r.m.serial.sent, "") << c.port;
  }
}

TEST(StartUp, UnsupportedBbsTypeEndsWithoutClosingMessages) {
  FakeMachine m;
  m.files.files["door.cfg"] = "x\r\nWILDCAT\r\nB\r\nJohn\r\nSmith\r\ndrop.sys\r\n60\r\n";
  m.files.files["DROP.SYS"] = "x\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n30\r\n";
  EXPECT_EQ(RunDoor(m.platform, "door.cfg"), 2);
  const ScreenModel& s = m.console.lastRendered;
  EXPECT_EQ(s.RowTrimmed(2), "This door does not presently support WILDCAT");
  EXPECT_EQ(s.RowTrimmed(4), "");
  EXPECT_EQ(m.files.files.count("SPELSTAK.ERR"), 0u);
  EXPECT_FALSE(m.serial.open);
}

TEST(StartUp, LocalCallFromTheStatusRowsToTheClose) {
  FakeMachine m;
  m.files.files["SPELSTAK.cfg"] =
      "x\r\nSPITFIRE\r\nThe Board\r\njOHN\r\nsmith\r\n/bbs/drop.sys\r\n60\r\nNONE\r\nNONE\r\nU\r\n";
  m.console.Type("\r\rq\rn\r");  // welcome pause, statistics pause, quit, no final scores
  EXPECT_EQ(RunDoor(m.platform, "Local"), 0);
  const ScreenModel& s = m.console.lastRendered;
  EXPECT_NE(s.RowText(24).find("John Smith"), std::string::npos);
  EXPECT_NE(s.RowText(25).find("<F10>=DOS"), std::string::npos);
  EXPECT_NE(s.RowText(25).find("Chat NOT AVAIL."), std::string::npos);
  int closing = 0;
  for (int r = 1; r <= 23; ++r)
    if (s.RowTrimmed(r) == "Returning to DOS.") closing = r;
  ASSERT_GT(closing, 1);
  EXPECT_EQ(s.RowTrimmed(closing - 1), "Closing the Spellstake DOOR . . .");
  EXPECT_NE(m.files.files["SPELSTAK.PLY"].find("John Smith"), std::string::npos);
  EXPECT_EQ(m.serial.writes, 0);
  EXPECT_FALSE(m.serial.open);
  EXPECT_EQ(m.files.files.count("SPELSTAK.ERR"), 0u);
}

}  // namespace
}  // namespace spelstak
