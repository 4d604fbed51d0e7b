// The built door over a pseudo-terminal as COM port 1 for a caller without
// ANSI: every byte from start-up to the menu prompt (three line feeds for
// each clear screen, no escape byte ever), answers queued with ";" taken by
// the next prompts, and the closing lines; then the start-ups that fail,
// with their exit statuses and error log lines.
#include <gtest/gtest.h>

#include <regex>

#include "e2e/door_process.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string Line(const std::string& text = "") { return text + "\r\n\r"; }

const char kPressEnter[] = "Press [Enter] to continue... ";

std::string Config(const std::string& dir, const std::string& type = "SPITFIRE") {
  return ConfigFile{}.FirstLine("unused").Bbs(type).Sysop("john", "SMITH").Drop(dir + "/Drop.Sys").EndMark().Text();
}
const char kPlainDrop[] = "1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nFALSE\r\n10\r\n";

// The welcome screen, the caller's statistics (the date stands as
// MM-DD-YYYY) and the main menu, each after its clear screen.
std::string StartUpToTheMenuPrompt() {
  std::string s = "\n\n\n" + Line() + Line() + Line() + Line();
  s += Line(Blanks(29) + "Welcome to Spellstake") + Line(Blanks(35) + "Ver. 3.0");
  for (int line = 7; line <= 23; ++line) s += Line(Blanks(39));
  s += kPressEnter;
  s += Line(";;q") + Line(Blanks(39));  // the answer typed, then the welcome's last line

  s += "\n\n\n" + Line(" Your statistics are:") + Line("Name ------------=> Jane Doe") +
       Line("Money -----------=> $2500") + Line("Last Played -----=> MM-DD-YYYY Today !");
  s += kPressEnter + Line();  // the queued empty answer

  const std::string stars(22, '*');
  s += "\n\n\n" + Line() + Line() + Line() + Line();
  s += Line(Blanks(28) + stars) + Line(Blanks(34) + "Spellstake") + Line(Blanks(28) + stars);
  s += Line() + Line() + Line();
  for (const char* entry : {"<I>nstructions  ", "<S>ee Scores    ", "<B>egin The Game", "<Q>uit To BBS   "})
    s += Line(Blanks(31) + entry);
  s += Line() + Blanks(31) + "What will it be? " + Line("q");
  return s;
}

TEST(PlainCall, StartUpTypeAheadAndClose) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  door.WriteFile("door.cfg", Config(door.Dir()));
  door.WriteFile("Drop.Sys", kPlainDrop);
  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {"door.cfg"}));

  ASSERT_TRUE(door.ReadUntil(kPressEnter)) << Escaped(door.received);
  door.Send(";;q\r");  // Enter at the welcome pause, Enter at the statistics pause, "q" at the menu
  ASSERT_TRUE(door.ReadUntil("What will it be? q\r\n\r")) << Escaped(door.received);
  std::string received = std::regex_replace(door.received, std::regex("Last Played -----=> \\d\\d-\\d\\d-\\d{4}"),
                                            "Last Played -----=> MM-DD-YYYY");
  const std::string expected = StartUpToTheMenuPrompt();
  ASSERT_GE(received.size(), expected.size());
  EXPECT_EQ(Escaped(received.substr(0, expected.size())), Escaped(expected));

  ASSERT_TRUE(door.ReadUntil("(Y/n) ?", expected.size())) << Escaped(door.received.substr(expected.size()));
  door.Send("N\r");
  EXPECT_EQ(door.WaitExit(), 0);
  const std::string closing = Line("Closing the Spellstake DOOR . . .") + Line("Returning to The Board.") +
                              Line("Please wait for the BBS to reload . . .");
  ASSERT_GE(door.received.size(), closing.size());
  EXPECT_EQ(Escaped(door.received.substr(door.received.size() - closing.size())), Escaped(closing));
  EXPECT_EQ(door.received.find('\x1b'), std::string::npos);
}

// Each failure's detail line goes under the log line and, the console given
// back, to standard error; a refused BBS type says why there alone.
TEST(PlainCall, StartUpFailuresEndWithTheirStatusAndLogLine) {
  struct Case {
    const char* what;
    bool config, drop;
    std::string type;
    std::vector<std::string> args;
    int status;
    const char* logNumber;  // nullptr: no error log
    std::string detail;     // under the log line and on standard error; "@" stands for the directory
  } cases[] = {
      {"local without SPELSTAK.cfg",
       false,
       false,
       "SPITFIRE",
       {},
       1,
       " 53",
       "cannot open SPELSTAK.cfg: No such file or directory"},
      {"configuration file missing",
       false,
       false,
       "SPITFIRE",
       {"door.cfg"},
       1,
       " 53",
       "cannot open door.cfg: No such file or directory"},
      {"drop file missing",
       true,
       false,
       "SPITFIRE",
       {"door.cfg"},
       1,
       " 53",
       "cannot open @/Drop.Sys: No such file or directory"},
      {"unsupported BBS type",
       true,
       true,
       "WILDCAT",
       {"door.cfg"},
       2,
       nullptr,
       "cannot use BBS type \"WILDCAT\" of door.cfg: the door supports SPITFIRE only"},
  };
  for (const Case& c : cases) {
    e2e::DoorProcess door;
    ASSERT_TRUE(door.Ready());
    if (c.config) door.WriteFile("door.cfg", Config(door.Dir(), c.type));
    if (c.drop) door.WriteFile("Drop.Sys", kPlainDrop);
    door.WriteFile("SPELSTAK.ERR", "earlier\r\n");
    ASSERT_TRUE(door.Start(SPELSTAK_BINARY, c.args)) << c.what;
    EXPECT_EQ(door.WaitExit(), c.status) << c.what;
    EXPECT_EQ(door.received, "") << c.what;  // the port was never opened
    std::string log = door.ReadFile("SPELSTAK.ERR");
    std::string detail = c.detail;
    if (size_t at = detail.find('@'); at != std::string::npos) detail.replace(at, 1, door.Dir());
    EXPECT_EQ(door.Stderr(), "  " + detail + "\n") << c.what;
    if (c.logNumber == nullptr) {
      EXPECT_EQ(log, "earlier\r\n") << c.what;
    } else {
      const std::string tail = "  " + detail + "\r\n";  // the detail line under the log line
      ASSERT_GE(log.size(), tail.size()) << c.what;
      EXPECT_EQ(log.substr(log.size() - tail.size()), tail) << c.what;
      log.resize(log.size() - tail.size());
      EXPECT_TRUE(std::regex_match(log, std::regex(std::string("earlier\r\nSpellstake ERROR") + c.logNumber +
                                                   " at line 0 on \\d\\d-\\d\\d-\\d{4} at "
                                                   "\\d\\d:\\d\\d:\\d\\d\r\n")))
          << c.what << ": " << Escaped(log);
    }
  }
}

// A caller on the door's stdin/stdout whose standard error is that same
// line (as a telnet daemon starts the door) never gets the detail line; one
// whose standard error goes elsewhere leaves it there.
TEST(PlainCall, OnStdioTheDetailStaysOffTheCallersLine) {
  const std::vector<std::pair<std::string, std::string>> onStdio{{"SPELSTAK_COM1", "stdio"}};
  e2e::DoorProcess shared(e2e::DoorOptions{.callerLine = false, .environment = onStdio, .stderrOnStdout = true});
  ASSERT_TRUE(shared.Ready());
  shared.WriteFile("door.cfg", Config(shared.Dir()));  // its drop file is missing
  ASSERT_TRUE(shared.Start(SPELSTAK_BINARY, {"door.cfg"}));
  EXPECT_EQ(shared.WaitExit(), 1);
  EXPECT_EQ(shared.Stdout(), "");

  e2e::DoorProcess apart(e2e::DoorOptions{.sharedDir = shared.Dir(), .callerLine = false, .environment = onStdio});
  ASSERT_TRUE(apart.Ready());
  ASSERT_TRUE(apart.Start(SPELSTAK_BINARY, {"door.cfg"}));
  EXPECT_EQ(apart.WaitExit(), 1);
  EXPECT_EQ(apart.Stdout(), "");
  EXPECT_EQ(apart.Stderr(), "  cannot open " + shared.Dir() + "/Drop.Sys: No such file or directory\n");
}

}  // namespace
}  // namespace spelstak
