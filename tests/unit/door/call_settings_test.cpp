// Call settings over an in-memory directory: the configuration file's
// normalisation and end line, the drop file, the minutes reconciliation, the
// local defaults, the typed settings read from the table, the refused BBS
// type and the serial device rule.
#include "door/call_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "door/door_error.h"
#include "shell/call.h"
#include "support/config_file.h"
#include "support/fakes.h"
#include "support/raised.h"

namespace spelstak {
namespace {

// Every line gets its CR LF, the last one too, so a test that appends more text begins a new row.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// A fake machine with a configuration on its disk and a call that has read nothing yet. A test
// then runs the steps in the door's order: ReadDoorConfig first, because it supplies the drop
// file's name, then OpenCall or ReadDropFile, then StartCallClock.
struct Settings {
  // The name is set twice because the table holds it both as written and as a table entry. A test
  // that changes only configFileAsWritten changes the name that is opened.
  explicit Settings(const std::string& config, const std::string& name = "door.cfg") {
    m.disk.Put(name, config);
    call.callState.callTable.configFileAsWritten = name;
    call.callState.callTable.ConfigFileName() = name;
    call.trap.armed = true;
  }
  // A drop file at /bbs/DROP.SYS: baud, port, minutes left, ANSI flag.
  void Drop(const std::string& baud, const std::string& port, const std::string& minutes, const std::string& ansi) {
    // The path is in capitals while Config() names /bbs/drop.sys, so each test using both also
    // relies on the lookup ignoring case. The blanks around the name must be gone when UserName()
    // is read, and the eleventh line is the security level.
    m.disk.Put("/bbs/DROP.SYS", Lines({"x", " Jane Doe ", "", "", baud, port, minutes, "", "", ansi, "10"}));
  }
  // The machine must stay declared before the call: members are built in this order and destroyed
  // in reverse, and the call is built from the machine's platform.
  FakeMachine m;
  Call call{m.platform};
};

// The text comes to ten lines, so whatever a test appends starts at row 11 of the table.
std::string Config(const std::string& type, const std::string& maxMinutes = "60") {
  return ConfigFile{}.Bbs(type).Board("Board").Drop("/bbs/drop.sys").Minutes(maxMinutes).Text();
}

TEST(ReadDoorConfig, NormalisesEachLine) {
  // Each row has its own rule, so the inputs mix case and blanks. Leading blanks go everywhere,
  // but the BBS type, the board name and the extra row keep their trailing ones: "  spitfire "
  // becomes "SPITFIRE " with its blank. The sysop's names get one capital each, and the board name
  // keeps its case.
  Settings s(Lines({"  first one  ", "  spitfire ", "  My Board  ", " jOHN", "sMITH", " /bbs/Node1/drop.sys ", " 45 ",
                    " /bbs/Scores.ans ", " none ", " u ", "  extra  "}));
  ReadDoorConfig(s.call);
  const auto& c = s.call.callState.callTable.config;
  // Row 0 is the configuration file's own name, so row i holds line i of the file, counted from 1.
  const char* expected[] = {
      "door.cfg", "FIRST ONE",       "SPITFIRE ", "My Board  ", "John",   "Smith", "/BBS/NODE1/DROP.SYS",
      "45",       "/BBS/SCORES.ANS", "NONE",      "U",          "extra  "};
  for (size_t i = 0; i <= 11; ++i) EXPECT_EQ(c[i], expected[i]) << "line " << i;
  // The table rows are upper-cased, so the spelling from the file is kept apart, trimmed but
  // otherwise untouched.
  EXPECT_EQ(s.call.callState.callTable.dropFileAsWritten, "/bbs/Node1/drop.sys");
  EXPECT_EQ(s.call.callState.callTable.colourBulletinAsWritten, "/bbs/Scores.ans");
  EXPECT_EQ(s.call.callState.callTable.plainBulletinAsWritten, "none");
}

TEST(ReadDoorConfig, StopsAtTheEndLineAndAfterRow35) {
  // The end line is itself stored, in row 12, before reading stops. "twelve" would have landed in
  // row 13, which must stay empty.
  Settings s(Config("SPITFIRE") + Lines({"eleven", "  -- the end", "twelve"}));
  ReadDoorConfig(s.call);
  EXPECT_EQ(s.call.callState.callTable.config[11], "eleven");
  EXPECT_EQ(s.call.callState.callTable.config[12], "-- the end");
  EXPECT_EQ(s.call.callState.callTable.config[13], "");

  std::string longFile = Config("SPITFIRE");
  // Each added line carries its row number, so a row that was skipped or read twice would show up
  // as the wrong text in row 35.
  for (int i = 11; i <= 40; ++i) longFile += "line" + std::to_string(i) + "\r\n";
  Settings l(longFile + "last without line end");
  ReadDoorConfig(l.call);
  EXPECT_EQ(l.call.callState.callTable.config[35], "line35");
}

TEST(ReadDoorConfig, DosEndOfFileMarkEndsConfigurationAndDropFile) {
  // The mark sits in the middle of a line in both files. What stands before it on that line still
  // counts ("U" and "10"), while "junk" after it must not become row 11.
  Settings s(Lines({"x", "SPITFIRE", "Board", "John", "Smith", "/bbs/drop.sys", "60", "NONE", "NONE"}) + "U\x1a" +
             "junk\r\n");
  s.m.disk.Put("/bbs/DROP.SYS", Lines({"x", "Jane Doe", "", "", "2400", "1", "30", "", "", "TRUE"}) + "10\x1a\r\n");
  ReadDoorConfig(s.call);
  ReadDropFile(s.call);
  CallTable& t = s.call.callState.callTable;
  EXPECT_EQ(t.DailyLimit(), "U");
  EXPECT_EQ(t.config[11], "");
  EXPECT_EQ(t.SecurityLevel(), "10");
  EXPECT_EQ(t.drop[12], "");
}

TEST(ReadDoorConfig, EmptySysopNameIsError5) {
  // Both names are needed. Blanks alone count as empty because the row is trimmed, and a file that
  // ends before the row is the same as an empty row.
  const std::string cases[] = {
      Lines({"x", "SPITFIRE", "Board", "   ", "Smith"}),
      Lines({"x", "SPITFIRE", "Board", "John", ""}),
      Lines({"x", "SPITFIRE", "Board", "John"}),
      "",
  };
  for (const auto& config : cases) {
    Settings s(config);
    EXPECT_DOOR_ERROR(ReadDoorConfig(s.call), 5) << Escaped(config);
  }
}

TEST(ReadDoorConfig, OpensTheNameAsWrittenOrIgnoringCase) {
  Settings s(Config("SPITFIRE"), "/bbs/Door.Cfg");
  // Set after the constructor, so that the name asked for and the name on disk differ in case
  // alone.
  s.call.callState.callTable.configFileAsWritten = "/BBS/DOOR.CFG";
  ReadDoorConfig(s.call);
  EXPECT_EQ(s.call.callState.callTable.BbsType(), "SPITFIRE");
}

TEST(OpenCall, LocalDefaults) {
  // No drop file is put on the disk, and the type is not one a remote call may have: a local call
  // needs neither, and its type is replaced by "DOS".
  Settings s(Config("whatever"));
  s.call.callState.localMode = true;
  ReadDoorConfig(s.call);
  OpenCall(s.call);
  StartCallClock(s.call);
  CallTable& t = s.call.callState.callTable;
  EXPECT_EQ(t.UserName(), "John Smith");
  EXPECT_EQ(t.BaudRate(), "0");
  EXPECT_EQ(t.MinutesLeft(), "999");
  EXPECT_EQ(t.SecurityLevel(), "Sysop");
  EXPECT_EQ(t.BbsName(), "DOS");
  EXPECT_EQ(t.BbsType(), "DOS");
  const CallSettings& settings = s.call.callState.settings;
  EXPECT_EQ(settings.userName, "John Smith");
  EXPECT_TRUE(settings.localSpeed);
  EXPECT_EQ(settings.securityLevel, "Sysop");
  EXPECT_EQ(settings.bbsType, "DOS");
  EXPECT_FALSE(settings.ansi);
  EXPECT_TRUE(s.call.callState.localMode);
  EXPECT_FALSE(s.call.portOpen);
  // The clock holds back one minute: 999 minutes left end the call 998 * 60 = 59880 seconds from
  // now.
  EXPECT_DOUBLE_EQ(s.call.callState.endTime, s.m.clock.now + 998 * 60);
}

TEST(OpenCall, RemoteCallsAndTheirPorts) {
  struct Case {
    std::string baud, port, ansi;
    bool localMode, ansiOn;
    std::string device;  // "" when no port is opened
  } cases[] = {
      {"2400", "1", "TRUE", false, true, "/dev/ttyS0"},
      {"9600", "2", "true", false, false, "/dev/ttyS1"},
      {"0", "1", "TRUE", true, true, ""},
  };
  // The third case never sets localMode itself: the speed "0" in the drop file turns the call
  // local, so port 1 stays closed, yet the ANSI flag is still honoured. Ports count from 1 and
  // devices from 0, so port 2 is /dev/ttyS1.
  for (const Case& c : cases) {
    Settings s(Config("SPITFIRE"));
    s.Drop(c.baud, c.port, "30", c.ansi);
    ReadDoorConfig(s.call);
    OpenCall(s.call);
    EXPECT_EQ(s.call.callState.localMode, c.localMode) << c.baud;
    EXPECT_EQ(s.call.callState.settings.ansi, c.ansiOn) << c.baud;
    EXPECT_EQ(s.call.callState.callTable.UserName(), "Jane Doe");
    EXPECT_EQ(s.call.portOpen, !c.device.empty()) << c.baud;
    if (!c.device.empty()) {
      EXPECT_EQ(s.m.serial.device, c.device);
      EXPECT_EQ(s.m.serial.baud, std::stol(c.baud));
    }
  }
}

// A speed no integer holds (clang's sanitizer flags converting 1e39) is held
// at the fastest line: no speed the port knows, so it keeps its own.
TEST(OpenCall, SpeedsPastAnyLineAreHeldInRange) {
  // A fraction is cut off, not rounded, so "2400.9" opens at 2400. Text without a number counts as
  // 0.
  const struct {
    std::string baud;
    long opened;
  } cases[] = {{"1e39", 4000000}, {"-1e39", 0}, {"99999999999", 4000000}, {"2400.9", 2400}, {"x", 0}};
  for (const auto& c : cases) {
    Settings s(Config("SPITFIRE"));
    s.Drop(c.baud, "1", "30", "TRUE");
    ReadDoorConfig(s.call);
    OpenCall(s.call);
    EXPECT_EQ(s.m.serial.baud, c.opened) << c.baud;
  }
}

// Control bytes in the caller's name would reach other callers' terminals
// through the standings and bulletins: they are dropped as the name is read,
// and a name of any length is cut to the 64 bytes the bridge writes.
TEST(ReadDropFile, ControlBytesLeaveTheCallersName) {
  const struct {
    std::string line, name;
  } cases[] = {
      {"Jane\x1b]52;c;ZWNobw==\x07 Doe", "Jane]52;c;ZWNobw== Doe"},
      {"\x1b[2J\x1b]0;title\x07"
       "Bob",
       "[2J]0;titleBob"},
      {"\t\x01 Al \x7f", "Al"},
      {"J\xe9r\xf4me", "J\xe9r\xf4me"},  // CP437 letters stay
      // Then cut to 64 bytes, the blank a cut leaves at the end dropped.
      {std::string(10, '\x1b') + std::string(64, 'x'), std::string(64, 'x')},
      {std::string(63, 'J') + " Doe", std::string(63, 'J')},
      {std::string(1 << 20, 'y'), std::string(64, 'y')},
  };
  // Only the control byte itself goes, so the rest of an escape sequence stays as plain text: ESC
  // "[2J" leaves "[2J". Dropping comes before cutting, so ten ESC bytes ahead of 64 letters cost
  // none of the letters.
  for (const auto& c : cases) {
    Settings s(Config("SPITFIRE"));
    s.m.disk.Put("/bbs/DROP.SYS", Lines({"x", c.line, "", "", "2400", "1", "30", "", "", "TRUE", "10"}));
    ReadDoorConfig(s.call);
    ReadDropFile(s.call);
    EXPECT_EQ(s.call.callState.callTable.UserName(), c.name) << Escaped(c.line);
  }
}

TEST(CheckBbsType, MinutesAllowedAreTheSmaller) {
  // The smaller value wins but keeps its own text, and on a tie the configured one stays: "045"
  // against "45" gives "045". Text without a number counts as 0 and so is the smaller, which is
  // why "" and "NONE" replace 45.
  struct Case {
    std::string max, left, allowed;
  } cases[] = {
      {"60", "45", "45"}, {"30", "45", "30"}, {"045", "45", "045"}, {"", "45", ""}, {"none", "45", "NONE"},
  };
  for (const Case& c : cases) {
    Settings s(Config("SPITFIRE", c.max));
    s.Drop("2400", "1", c.left, "FALSE");
    ReadDoorConfig(s.call);
    ReadDropFile(s.call);
    EXPECT_EQ(s.call.callState.callTable.MaxMinutes(), c.allowed) << c.max;
    EXPECT_EQ(s.call.callState.callTable.MinutesLeft(), c.allowed) << c.max;
  }
  // "x" is worth 0 minutes, and the minute held back then puts the end of the call before the
  // present.
  Settings none(Config("SPITFIRE", "x"));
  none.Drop("2400", "1", "45", "FALSE");
  ReadDoorConfig(none.call);
  ReadDropFile(none.call);
  StartCallClock(none.call);
  EXPECT_LT(none.call.callState.endTime, none.m.clock.now);  // no time at all
}

TEST(CheckBbsType, RefusesOtherTypesOnTheConsoleOnly) {
  Settings lower(Config("spitfire"));
  lower.Drop("2400", "1", "45", "FALSE");
  ReadDoorConfig(lower.call);
  ReadDropFile(lower.call);  // accepted: upper-cased

  // The trailing blank survives normalisation, and "SPITFIRE " is not the accepted "SPITFIRE".
  Settings s(Config("spitfire "));
  s.Drop("2400", "1", "45", "FALSE");
  ReadDoorConfig(s.call);
  // A colour set beforehand shows that the refusal is written in whatever colour is current.
  s.call.screen.SetColour(13, 0);
  EXPECT_GT(ClosedExitStatus([&] { OpenCall(s.call); }), 0);  // refused: a failing status
  const ScreenModel& screen = s.call.screen;
  // Two blanks follow the type: its own trailing one and the one in the message.
  EXPECT_EQ(screen.RowTrimmed(1), "You have selected SPITFIRE  as your BBS type in door.cfg");
  EXPECT_EQ(screen.RowTrimmed(2), "This door does not presently support SPITFIRE");
  EXPECT_EQ(screen.RowTrimmed(3), "Program will now terminate!");
  EXPECT_EQ(screen.At(3, 1).fg, 13);
  EXPECT_FALSE(s.call.portOpen);
  EXPECT_EQ(s.m.serial.writes, 0);
}

// The typed settings: the speed's number and its text part where a text is
// not "0" but its value is, the ANSI flag only when exactly "TRUE", the
// daily limit's "U", and the file names both ways.
TEST(ParseCallSettings, EachLineTyped) {
  // "00" has the value 0 but is not the text "0", so it is not the local speed. A limit is read
  // from its leading number, "3 plays" giving 3, and "UU" is not the unlimited "U" but a limit of
  // 0 plays.
  struct Case {
    std::string baud, ansi, limit;
    double number;
    bool localSpeed, ansiOn, limited;
    double plays;
  } cases[] = {
      {"2400", "TRUE", "U", 2400, false, true, false, 0}, {"0", "TRUE", "5", 0, true, true, true, 5},
      {"00", "true", "05", 0, false, false, true, 5},     {"0.5", "TRUE1", "", 0.5, false, false, true, 0},
      {"x", "", "3 plays", 0, false, false, true, 3},     {"", "FALSE", "UU", 0, false, false, true, 0},
  };
  for (const Case& c : cases) {
    // A bare table is enough here, since parsing needs no disk and no open call.
    CallTable t;
    t.BaudRate() = c.baud;
    t.AnsiFlag() = c.ansi;
    t.DailyLimit() = c.limit;
    CallSettings s = ParseCallSettings(t);
    EXPECT_EQ(s.baudText, c.baud);
    EXPECT_DOUBLE_EQ(s.baud, c.number) << c.baud;
    EXPECT_EQ(s.localSpeed, c.localSpeed) << c.baud;
    EXPECT_EQ(s.ansi, c.ansiOn) << c.ansi;
    EXPECT_EQ(s.dailyLimit.limited, c.limited) << c.limit;
    EXPECT_DOUBLE_EQ(s.dailyLimit.plays, c.plays) << c.limit;
    EXPECT_EQ(s.dailyLimit.text, c.limit);
  }

  Settings s(
      Lines({"x", "SPITFIRE", "Board", "John", "Smith", " /bbs/Drop.sys ", "45", "Bull/Scores.ANS", "none", "U"}));
  s.m.disk.Put("/bbs/Drop.sys", Lines({"x", "Jane Doe", "", "", "2400", "2", "30", "", "", "TRUE", "10"}));
  ReadDoorConfig(s.call);
  OpenCall(s.call);
  StartCallClock(s.call);
  const CallSettings& got = s.call.callState.settings;
  EXPECT_EQ(got.dropFile.stored, "/BBS/DROP.SYS");
  EXPECT_EQ(got.dropFile.asWritten, "/bbs/Drop.sys");
  EXPECT_EQ(got.colourBulletin.stored, "BULL/SCORES.ANS");
  EXPECT_EQ(got.colourBulletin.asWritten, "Bull/Scores.ANS");
  EXPECT_EQ(got.plainBulletin.stored, "NONE");
  EXPECT_EQ(got.userName, "Jane Doe");
  EXPECT_EQ(got.comPort, 2);
  // The drop file's 30 is smaller than the configured 45, so the settings must be parsed after the
  // two are reconciled.
  EXPECT_DOUBLE_EQ(got.minutes, 30);
  EXPECT_DOUBLE_EQ(s.call.callState.endTime, s.m.clock.now + 29 * 60);
  EXPECT_EQ(got.securityLevel, "10");
}

TEST(SerialDeviceFor, OnlyPlainPortNumbersBecomeDevices) {
  // Port 2's variable is set empty: it names no device, which the open refuses.
  const SerialDeviceMap devices{{2, ""}, {3, "/dev/pts/7"}};
  // Leading zeros are allowed, so "02" is port 2 and finds that port's entry. A port without an
  // entry gets the device numbered one lower, 255 giving ttyS254, and 255 is the highest accepted.
  struct Case {
    std::string port;
    bool isPort;
    std::string device;
  } cases[] = {
      {"1", true, "/dev/ttyS0"},
      {"2", true, ""},
      {"02", true, ""},
      {"3", true, "/dev/pts/7"},
      {"255", true, "/dev/ttyS254"},
      {"", false, ""},
      {"0", false, ""},
      {"1x", false, ""},
      {"../1", false, ""},
      {"-1", false, ""},
      {"9999", false, ""},
      {"256", false, ""},
      {"000", false, ""},
  };
  for (const Case& c : cases) {
    // The preset text proves that port 2's empty device was really stored, as an untouched string
    // would not compare equal to "".
    std::string device = "unchanged";
    EXPECT_EQ(SerialDeviceFor(ComPortNumber(c.port), devices, &device), c.isPort) << c.port;
    if (c.isPort) {
      EXPECT_EQ(device, c.device) << c.port;
    }
  }
}

}  // namespace
}  // namespace spelstak
