// The four board formats read into the door's drop file: each line of the
// mapping, the console and remote marks, the speed and port a telnet caller
// lacks, --alias, and every way a file is refused (with the line it names).
#include "drop/board_drop.h"

#include <gtest/gtest.h>

#include <map>

#include "drop/caller_drop.h"
#include "drop/drop_source.h"

namespace spelstak::drop {
namespace {

using Edits = std::map<int, std::string>;  // line number -> its text

// A board's file of `count` lines with `lines` set and "0" elsewhere, CR LF ends.
std::string BoardFile(int count, const Edits& lines, const Edits& edits = {}) {
  std::string text;
  for (int n = 1; n <= count; ++n) {
    auto edit = edits.find(n);
    auto line = lines.find(n);
    // An edit wins over the board's own line, and that wins over the "0" filler. An edit of ""
    // therefore gives an empty line that is still present, unlike a line lost to a small `count`.
    // The parentheses keep the line end out of the last branch alone, since + binds tighter than
    // ?:.
    text += (edit != edits.end() ? edit->second : line != lines.end() ? line->second : "0") + "\r\n";
  }
  return text;
}

const Edits kDoorSys = {{1, "COM2:"}, {2, "2400"}, {10, "Jane Doe"}, {11, "Tallowfen"},  {14, "PASSWORD"}, {15, "110"},
                        {18, "7560"}, {19, "126"}, {20, "GR"},       {35, "John Smith"}, {36, "JD"}};
const Edits kDoor32 = {{1, "2"},  {2, "7"},  {3, "115200"}, {4, "The Board"}, {5, "12"}, {6, "Jane Doe"},
                       {7, "JD"}, {8, "30"}, {9, "45"},     {10, "1"},        {11, "3"}};
const Edits kDorInfo = {{1, "The Board"}, {2, "JOHN"}, {3, "SMITH"}, {4, "COM1"},      {5, "9600 BAUD,N,8,1"},
                        {6, "0"},         {7, "JANE"}, {8, "DOE"},   {9, "Tallowfen"}, {10, "1"},
                        {11, "10"},       {12, "60"},  {13, "-1"}};
const Edits kChain = {{1, "27"},         {2, "JD"},          {3, "Jane Doe"}, {5, "25"},    {6, "F"},
                      {11, "255"},       {14, "1"},          {16, "86220"},   {21, "2400"}, {22, "1"},
                      {23, "The Board"}, {24, "John Smith"}, {31, "8N1"}};

// The door's drop file the bridge should write.
std::string Door(const std::string& name, const std::string& speed, const std::string& port, const std::string& minutes,
                 bool ansi, const std::string& security) {
  // The result has eleven lines: name on 2, speed on 5, port on 6, minutes on 7, the ANSI flag on
  // 10 and security on 11, with 1, 3, 4, 8 and 9 empty. Tests compare the whole text, so a shifted
  // line or a wrong line end fails as surely as a wrong value.
  return "\r\n" + name + "\r\n\r\n\r\n" + speed + "\r\n" + port + "\r\n" + minutes + "\r\n\r\n\r\n" +
         (ansi ? "TRUE" : "FALSE") + "\r\n" + security + "\r\n";
}

// Runs the reader and the writer as one step, so a case goes from a board's text to the door's
// text without looking at the record in between. A DropProblem from a refused file passes straight
// through to the caller.
std::string Bridge(DropFormat format, const std::string& file, bool alias = false) {
  return DoorDropText(ReadBoardDrop(format, DropSource(file), alias));
}

// One row of the mapping tables, shared by the tests whose files must be accepted; ProblemCase is
// its counterpart for refused files.
struct MappingCase {
  const char* what;
  DropFormat format;
  // The board file's full text, not a path: these tests touch no disk.
  std::string file;
  bool alias;
  std::string door;
};

TEST(BoardDrop, EachFormatMapsItsLines) {
  const MappingCase cases[] = {
      {"DOOR.SYS", DropFormat::kDoorSys, BoardFile(52, kDoorSys), false,
       Door("Jane Doe", "2400", "2", "126", true, "110")},
      {"DOOR.SYS alias", DropFormat::kDoorSys, BoardFile(52, kDoorSys), true,
       Door("JD", "2400", "2", "126", true, "110")},
      {"DOOR.SYS alias, empty handle", DropFormat::kDoorSys, BoardFile(52, kDoorSys, {{36, ""}}), true,
       Door("Jane Doe", "2400", "2", "126", true, "110")},
      {"DOOR.SYS of 20 lines, alias", DropFormat::kDoorSys, BoardFile(20, kDoorSys), true,
       Door("Jane Doe", "2400", "2", "126", true, "110")},
      {"DOOR.SYS console", DropFormat::kDoorSys, BoardFile(52, kDoorSys, {{1, "COM0:"}}), false,
       Door("Jane Doe", "0", "0", "126", true, "110")},
      {"DOOR.SYS RIP", DropFormat::kDoorSys, BoardFile(31, kDoorSys, {{20, "RIP"}}), false,
       Door("Jane Doe", "2400", "2", "126", true, "110")},
      {"DOOR.SYS NG", DropFormat::kDoorSys, BoardFile(31, kDoorSys, {{20, "NG"}}), false,
       Door("Jane Doe", "2400", "2", "126", false, "110")},
      {"DOOR.SYS 7E", DropFormat::kDoorSys, BoardFile(31, kDoorSys, {{20, "7E"}}), false,
       Door("Jane Doe", "2400", "2", "126", false, "110")},
      {"DOOR.SYS port without colon, lower case", DropFormat::kDoorSys, BoardFile(31, kDoorSys, {{1, "com3"}}), false,
       Door("Jane Doe", "2400", "3", "126", true, "110")},

      {"DOOR32.SYS telnet", DropFormat::kDoor32, BoardFile(11, kDoor32), false,
       Door("Jane Doe", "115200", "1", "45", true, "30")},
      {"DOOR32.SYS alias", DropFormat::kDoor32, BoardFile(11, kDoor32), true,
       Door("JD", "115200", "1", "45", true, "30")},
      {"DOOR32.SYS serial", DropFormat::kDoor32, BoardFile(11, kDoor32, {{1, "1"}, {3, "2400"}}), false,
       Door("Jane Doe", "2400", "1", "45", true, "30")},
      {"DOOR32.SYS local", DropFormat::kDoor32, BoardFile(11, kDoor32, {{1, "0"}}), false,
       Door("Jane Doe", "0", "0", "45", true, "30")},
      {"DOOR32.SYS ASCII", DropFormat::kDoor32, BoardFile(11, kDoor32, {{10, "0"}}), false,
       Door("Jane Doe", "115200", "1", "45", false, "30")},
      {"DOOR32.SYS max graphics", DropFormat::kDoor32, BoardFile(11, kDoor32, {{10, "4"}}), false,
       Door("Jane Doe", "115200", "1", "45", true, "30")},

      {"DORINFO1.DEF", DropFormat::kDorInfo, BoardFile(13, kDorInfo), false,
       Door("JANE DOE", "9600", "1", "60", true, "10")},
      {"DORINFO1.DEF graphics 2", DropFormat::kDorInfo, BoardFile(13, kDorInfo, {{10, "2"}}), false,
       Door("JANE DOE", "9600", "1", "60", true, "10")},
      {"DORINFO1.DEF no graphics", DropFormat::kDorInfo, BoardFile(13, kDorInfo, {{10, "0"}}), false,
       Door("JANE DOE", "9600", "1", "60", false, "10")},
      {"DORINFO1.DEF COM0", DropFormat::kDorInfo, BoardFile(13, kDorInfo, {{4, "COM0"}}), false,
       Door("JANE DOE", "0", "0", "60", true, "10")},
      {"DORINFO1.DEF speed without a blank", DropFormat::kDorInfo, BoardFile(13, kDorInfo, {{5, "19200BAUD,N,8,1"}}),
       false, Door("JANE DOE", "19200", "1", "60", true, "10")},
      {"DORINFO1.DEF one name", DropFormat::kDorInfo, BoardFile(12, kDorInfo, {{8, ""}}), false,
       Door("JANE", "9600", "1", "60", true, "10")},

      {"CHAIN.TXT", DropFormat::kChain, BoardFile(31, kChain), false,
       Door("Jane Doe", "2400", "1", "1437", true, "255")},
      {"CHAIN.TXT alias", DropFormat::kChain, BoardFile(31, kChain), true,
       Door("JD", "2400", "1", "1437", true, "255")},
      {"CHAIN.TXT KB", DropFormat::kChain, BoardFile(31, kChain, {{21, "KB"}, {22, "0"}}), false,
       Door("Jane Doe", "0", "0", "1437", true, "255")},
      {"CHAIN.TXT no ANSI, 59 seconds", DropFormat::kChain, BoardFile(31, kChain, {{14, "0"}, {16, "59"}}), false,
       Door("Jane Doe", "2400", "1", "0", false, "255")},
      {"CHAIN.TXT 120 seconds", DropFormat::kChain, BoardFile(22, kChain, {{16, "120"}}), false,
       Door("Jane Doe", "2400", "1", "2", true, "255")},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch, and `what` tells which row failed. A
  // row that is refused throws out of the loop instead and ends the test there.
  for (const MappingCase& c : cases) EXPECT_EQ(Bridge(c.format, c.file, c.alias), c.door) << c.what;
}

// A remote caller with no speed or port (a telnet caller) is not taken for
// one at the console: speed 38400, COM port 1.
TEST(BoardDrop, RemoteCallWithoutSpeedOrPort) {
  const MappingCase cases[] = {
      {"DOOR.SYS speed 0", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{2, "0"}}), false,
       Door("Jane Doe", "38400", "2", "126", true, "110")},
      {"DOOR.SYS empty speed", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{2, ""}}), false,
       Door("Jane Doe", "38400", "2", "126", true, "110")},
      {"DOOR32.SYS telnet speed 0", DropFormat::kDoor32, BoardFile(11, kDoor32, {{3, "0"}}), false,
       Door("Jane Doe", "38400", "1", "45", true, "30")},
      {"DORINFO1.DEF empty speed", DropFormat::kDorInfo, BoardFile(13, kDorInfo, {{5, ""}}), false,
       Door("JANE DOE", "38400", "1", "60", true, "10")},
      {"DORINFO1.DEF COM1 at speed 0", DropFormat::kDorInfo, BoardFile(13, kDorInfo, {{5, "0 BAUD,N,8,1"}}), false,
       Door("JANE DOE", "38400", "1", "60", true, "10")},
      {"CHAIN.TXT port 0", DropFormat::kChain, BoardFile(31, kChain, {{22, "0"}}), false,
       Door("Jane Doe", "2400", "1", "1437", true, "255")},
      {"CHAIN.TXT speed 0", DropFormat::kChain, BoardFile(31, kChain, {{21, "0"}}), false,
       Door("Jane Doe", "38400", "1", "1437", true, "255")},
  };
  for (const MappingCase& c : cases) EXPECT_EQ(Bridge(c.format, c.file, c.alias), c.door) << c.what;
}

// Line ends of every kind, blanks around values, a Ctrl-Z after the last
// line, and names with commas and quotes as the board wrote them.
TEST(BoardDrop, LineEndsBlanksAndAwkwardNames) {
  std::string lf = "COM1:\n 2400 \n" + std::string(7, '\n') + "  O'Hara, \"Red\" Jim  \n\n\n\n\n 99\n\n\n\n  30 \ngr\n";
  EXPECT_EQ(Bridge(DropFormat::kDoorSys, lf), Door("O'Hara, \"Red\" Jim", "2400", "1", "30", true, "99"));
  std::string cr = lf;
  // Turns the same text into one with bare carriage returns, so the line count must come out the
  // same without a single line feed.
  for (char& ch : cr) ch = ch == '\n' ? '\r' : ch;
  EXPECT_EQ(Bridge(DropFormat::kDoorSys, cr), Door("O'Hara, \"Red\" Jim", "2400", "1", "30", true, "99"));
  EXPECT_EQ(Bridge(DropFormat::kDoor32, BoardFile(11, kDoor32) + "\x1a"),
            Door("Jane Doe", "115200", "1", "45", true, "30"));
  // A Ctrl-Z ends the file: the lines after it are not there.
  std::string cut = BoardFile(11, kDoor32);
  cut.insert(cut.find("45\r\n"), "\x1a");
  EXPECT_THROW(Bridge(DropFormat::kDoor32, cut), DropProblem);
}

// Every number line takes blanks around it, a leading "+" and a decimal
// part (floored, as WWIV's seconds left "    2700.00"); a UTF-8 byte-order
// mark before the first line is passed over.
TEST(BoardDrop, NumberLinesTakeDecimalsBlanksAndPlus) {
  // Flooring differs from truncation below zero: security -4.5 becomes -5, not -4. Seconds end in
  // whole minutes, so 2700.00 gives 45 and 59.99 gives 0. An emulation of 0.5 floors to 0 and
  // turns ANSI off. Security is allowed to be negative, unlike minutes, seconds and speed.
  const MappingCase cases[] = {
      {"CHAIN.TXT WWIV seconds", DropFormat::kChain, BoardFile(31, kChain, {{16, "    2700.00"}}), false,
       Door("Jane Doe", "2400", "1", "45", true, "255")},
      {"CHAIN.TXT 59.99 seconds", DropFormat::kChain, BoardFile(31, kChain, {{16, "59.99"}}), false,
       Door("Jane Doe", "2400", "1", "0", true, "255")},
      {"DOOR.SYS blanks", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{19, "  45  "}}), false,
       Door("Jane Doe", "2400", "2", "45", true, "110")},
      {"DOOR.SYS plus", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{19, "+45"}, {2, "+9600.0"}}), false,
       Door("Jane Doe", "9600", "2", "45", true, "110")},
      {"DOOR.SYS security floored", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{15, "-4.5"}}), false,
       Door("Jane Doe", "2400", "2", "126", true, "-5")},
      {"DOOR32.SYS decimals", DropFormat::kDoor32, BoardFile(11, kDoor32, {{1, "2.0"}, {9, "45.9"}, {10, "0.5"}}),
       false, Door("Jane Doe", "115200", "1", "45", false, "30")},
      {"DOOR32.SYS byte-order mark", DropFormat::kDoor32, "\xEF\xBB\xBF" + BoardFile(11, kDoor32), false,
       Door("Jane Doe", "115200", "1", "45", true, "30")},
  };
  for (const MappingCase& c : cases) EXPECT_EQ(Bridge(c.format, c.file, c.alias), c.door) << c.what;
}

// A name of any length from the board is cut to the door's 64 bytes (blanks
// the cut leaves at its end dropped); one of 64 bytes or fewer is kept whole.
TEST(BoardDrop, NamesAreCutToTheDoorsLongest) {
  // Sixty letters and the four bytes of " Doe" make exactly 64, the longest name kept whole. With
  // 63 letters in front, byte 64 is the blank, so the cut leaves it at the end and the written
  // name is 63 bytes.
  const std::string name64 = std::string(60, 'J') + " Doe";
  const std::string huge(1 << 20, 'x');
  const struct {
    std::string name;
    std::string written;
  } cases[] = {
      {name64, name64},
      {name64 + "s", name64},
      {std::string(63, 'J') + " Doe", std::string(63, 'J')},
      {huge, huge.substr(0, 64)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Bridge(DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{10, c.name}})),
              Door(c.written, "2400", "2", "126", true, "110"))
        << c.name.size();
    EXPECT_EQ(Bridge(DropFormat::kDoorSys, BoardFile(36, kDoorSys, {{36, c.name}}), /*alias=*/true),
              Door(c.written, "2400", "2", "126", true, "110"))
        << c.name.size();
  }
}

struct ProblemCase {
  const char* what;
  DropFormat format;
  std::string file;
  // The line blamed, counted from 1. For a missing value it is the line where the value should
  // have been, one past the end: 20 for a file of 19 lines, and 1 for an empty file.
  int line;
  std::string problem;
  // Last and with a default, so that rows not about the handle can leave it out.
  bool alias = false;
};

TEST(BoardDrop, BadFilesNameTheLineAndTheProblem) {
  // The literal is split after \x7f because a hex escape takes in every hex digit that follows,
  // and the E of ELF is one. The length of 10 is given because the text holds NUL bytes, at the
  // first of which a plain conversion to std::string would stop.
  const std::string binary = std::string(
                                 "\x7f"
                                 "ELF\x02\x01\x01\0\0\0",
                                 10) +
                             "\r\n" + BoardFile(30, kDoorSys);
  // The number cases pin a stricter form than strtod, which would accept 4.5e3, 1e400, 0x10, "45."
  // and ".5". A value of twenty digits is reported as not a number. -0.5 counts as negative rather
  // than being rounded to 0. Quoted text is cut to 40 characters plus "...", so a huge line cannot
  // flood the message. When name and handle are both empty, the name's line is the one blamed.
  const ProblemCase cases[] = {
      {"empty", DropFormat::kDoorSys, "", 1, "the COM port is missing (the file is empty)"},
      {"too short", DropFormat::kDoorSys, BoardFile(19, kDoorSys), 20,
       "the graphics mode is missing (the file ends after line 19)"},
      {"binary", DropFormat::kDoorSys, binary, 1, "holds a NUL byte: not a text drop file"},
      {"control byte", DropFormat::kChain, BoardFile(31, kChain, {{3, "Jane\x1b[2JDoe"}}), 3,
       "the caller's name holds a control byte: not a text drop file"},
      {"not a port", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{1, "LOCAL"}}), 1,
       "the COM port \"LOCAL\" is not COM followed by its number"},
      {"port out of range", DropFormat::kDorInfo, BoardFile(13, kDorInfo, {{4, "COM256"}}), 4,
       "the COM port 256 is out of range (1 to 255)"},
      {"negative minutes", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{19, "-5"}}), 19,
       "the minutes left \"-5\" is negative"},
      {"minutes not a number", DropFormat::kDoor32, BoardFile(11, kDoor32, {{9, "lots"}}), 9,
       "the minutes left \"lots\" is not a number"},
      {"minutes empty", DropFormat::kDorInfo, BoardFile(13, kDorInfo, {{12, ""}}), 12,
       "the minutes left holds no number"},
      {"minutes too long", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{19, "99999999999999999999"}}), 19,
       "the minutes left \"99999999999999999999\" is not a number"},
      {"negative seconds", DropFormat::kChain, BoardFile(31, kChain, {{16, "-60"}}), 16,
       "the seconds left \"-60\" is negative"},
      {"negative speed", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{2, "-2400"}}), 2,
       "the speed \"-2400\" is negative"},
      {"speed not a number", DropFormat::kChain, BoardFile(31, kChain, {{21, "fast"}}), 21,
       "the speed \"fast\" is not a number"},
      {"DORINFO speed not a number", DropFormat::kDorInfo, BoardFile(13, kDorInfo, {{5, "BAUD,N,8,1"}}), 5,
       "the speed \"BAUD,N,8,1\" does not begin with a number"},
      {"comm type", DropFormat::kDoor32, BoardFile(11, kDoor32, {{1, "3"}}), 1,
       "the comm type 3 is not 0 (local), 1 (serial) or 2 (telnet)"},
      {"security", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{15, "high"}}), 15,
       "the security level \"high\" is not a number"},
      {"emulation", DropFormat::kDoor32, BoardFile(11, kDoor32, {{10, "ANSI"}}), 10,
       "the emulation \"ANSI\" is not a number"},
      {"no name", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{10, ""}}), 10, "the caller's name is empty"},
      {"no name, no handle", DropFormat::kChain, BoardFile(31, kChain, {{2, ""}, {3, ""}}), 3,
       "the caller's name is empty", true},
      {"DORINFO no name", DropFormat::kDorInfo, BoardFile(13, kDorInfo, {{7, ""}, {8, ""}}), 7,
       "the caller's name is empty"},
      {"exponent", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{19, "4.5e3"}}), 19,
       "the minutes left \"4.5e3\" is not a number"},
      {"huge exponent", DropFormat::kChain, BoardFile(31, kChain, {{16, "1e400"}}), 16,
       "the seconds left \"1e400\" is not a number"},
      {"hexadecimal", DropFormat::kDoor32, BoardFile(11, kDoor32, {{9, "0x10"}}), 9,
       "the minutes left \"0x10\" is not a number"},
      {"two signs", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{19, "--5"}}), 19,
       "the minutes left \"--5\" is not a number"},
      {"negative decimal", DropFormat::kChain, BoardFile(31, kChain, {{16, "-0.5"}}), 16,
       "the seconds left \"-0.5\" is negative"},
      {"point without a fraction", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{19, "45."}}), 19,
       "the minutes left \"45.\" is not a number"},
      {"point without a whole part", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{19, ".5"}}), 19,
       "the minutes left \".5\" is not a number"},
      {"blank seconds", DropFormat::kChain, BoardFile(31, kChain, {{16, "   "}}), 16,
       "the seconds left holds no number"},
      {"a line of megabytes quoted in part", DropFormat::kDoor32,
       BoardFile(11, kDoor32, {{9, std::string(1 << 20, '7') + "x"}}), 9,
       "the minutes left \"" + std::string(40, '7') + "...\" is not a number"},
      {"a port line of megabytes", DropFormat::kDoorSys, BoardFile(20, kDoorSys, {{1, std::string(50000, 'C')}}), 1,
       "the COM port \"" + std::string(40, 'C') + "...\" is not COM followed by its number"},
  };
  for (const ProblemCase& c : cases) {
    // A plain try block is used rather than EXPECT_THROW because the exception's line and text are
    // checked too. ADD_FAILURE is reached only if the file was accepted, and the loop then goes on
    // to the next row.
    try {
      Bridge(c.format, c.file, c.alias);
      ADD_FAILURE() << c.what << ": no problem found";
    } catch (const DropProblem& p) {
      EXPECT_EQ(p.line, c.line) << c.what;
      EXPECT_EQ(p.problem, c.problem) << c.what;
    }
  }
}

// The names are format words, not file names, so "door.sys" with its dot is unknown. An unknown or
// empty name gives an empty optional rather than a DropProblem, leaving the caller to word the
// error.
TEST(BoardDrop, FormatNamesInAnyCase) {
  EXPECT_EQ(DropFormatNamed("DoorSys"), DropFormat::kDoorSys);
  EXPECT_EQ(DropFormatNamed("DOOR32"), DropFormat::kDoor32);
  EXPECT_EQ(DropFormatNamed("dorinfo"), DropFormat::kDorInfo);
  EXPECT_EQ(DropFormatNamed("Chain"), DropFormat::kChain);
  EXPECT_EQ(DropFormatNamed("door.sys"), std::nullopt);
  EXPECT_EQ(DropFormatNamed(""), std::nullopt);
}

}  // namespace
}  // namespace spelstak::drop
