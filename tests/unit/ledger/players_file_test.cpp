// The players file on the in-memory file system: the record line's print
// zones, the seeded file byte for byte, reading back (quoted names, short
// files), the stable sort, and SavePlayer against a file that other nodes
// changed since this call read it.
#include "ledger/players_file.h"

#include <gtest/gtest.h>

#include "door/door_error.h"
#include "ledger/ledger_keys.h"
#include "support/players.h"
#include "support/raised.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

const char kToday[] = "12-24-2026";  // the fake clock's date

TEST(PlayersFile, RecordLinesFillPrintZones) {
  struct Case {
    PlayerRecord record;
    std::string line;
  } cases[] = {
      {{"Sysop", "2500", kToday}, "Sysop,        2500,         12-24-2026\r\n"},
      {{"Ten Chars!", " 2500", kToday}, "Ten Chars!,    2500,        12-24-2026\r\n"},
      // A text ending exactly at a zone's end gets a full zone of blanks.
      {{"Position Open", "0", kToday}, "Position Open,              0,            12-24-2026\r\n"},
      {{"Thirteen Char", "-250", kToday}, "Thirteen Char,              -250,         12-24-2026\r\n"},
      {{"A name of twenty-six chars", "0", kToday}, "A name of twenty-six chars, 0,            12-24-2026\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordLine(c.record), c.line) << c.record.name;
}

TEST(PlayersFile, NoFileIsCreatedSeededAndReadBack) {
  for (bool emptyFile : {false, true}) {
    TestCall t;
    if (emptyFile) t.machine.disk.Put("SPELSTAK.PLY", "");
    ASSERT_FALSE(t.Run([](Call& call) { LoadPlayersAtStartUp(call); }));
    EXPECT_EQ(t.machine.disk.File("SPELSTAK.PLY"),
              " 2 \r\n"
              "Position Open,              0,            12-24-2026\r\n"
              "Position Open,              0,            12-24-2026\r\n"
              "Sysop,        2500,         12-24-2026\r\n"
              "Jane Doe,     2500,         12-24-2026\r\n");
    const PlayerTable& table = t.call.ledger.table;
    EXPECT_EQ(table.playerCount, 2);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"Sysop", "Jane Doe"}));
    EXPECT_EQ(table.bestEver, (PlayerRecord{"Position Open", "0", kToday}));
    EXPECT_EQ(t.call.ledger.firstName, "Jane");
  }
}

TEST(PlayersFile, CountOfZeroIsSeededAgain) {
  TestCall t;
  t.machine.disk.Put("SPELSTAK.PLY", " 0 \r\nOld Best,  9000,  01-02-2025\r\nOld Champ,  8000,  11-30-2026\r\n");
  ASSERT_FALSE(t.Run([](Call& call) { LoadPlayersAtStartUp(call); }));
  EXPECT_EQ(t.call.ledger.table.bestEver.name, "Position Open");
  EXPECT_EQ(t.call.ledger.table.lastChampion.name, "Position Open");
  EXPECT_EQ(t.call.ledger.table.playerCount, 2);
}

// An editor's byte-order mark in front of the count must not read as a count
// of 0, which would seed the file again and lose every player.
TEST(PlayersFile, ByteOrderMarkInFrontKeepsThePlayers) {
  TestCall t;
  t.machine.disk.Put("SPELSTAK.PLY",
                     "\xEF\xBB\xBF 1 \r\nOld Best,  9000,  01-02-2025\r\nOld Champ,  8000,  11-30-2026\r\n"
                     "Jane Doe,  3000,  12-24-2026\r\n\x1A");
  ASSERT_FALSE(t.Run([](Call& call) { LoadPlayersAtStartUp(call); }));
  EXPECT_EQ(t.call.ledger.table.bestEver.name, "Old Best");
  EXPECT_EQ(Names(t.call.ledger.table), (std::vector<std::string>{"Jane Doe"}));
}

TEST(PlayersFile, ReadingRunsPastTheEndWhenTheCountIsTooLarge) {
  for (const char* text : {" 3 \r\nA,0,12-01-2026\r\nB,0,12-01-2026\r\nC,0,12-01-2026\r\nD,0,12-01-2026\r\n",
                           " 1000000000 \r\nA,0,12-01-2026\r\nB,0,12-01-2026\r\n", "\r\n"}) {
    EXPECT_DOOR_ERROR(ParsePlayersFile(text), kErrPastEndOfFile) << Escaped(text);
  }
  // At start-up too, without sizing a table for the count first.
  TestCall t;
  t.machine.disk.Put("SPELSTAK.PLY", " 999999999 \r\nA,0,12-01-2026\r\n");
  EXPECT_DOOR_ERROR(LoadPlayersAtStartUp(t.call), kErrPastEndOfFile);
}

// A date field of blanks only (edited by hand) ends its line: written bare it
// would take the next line's name, so it is written back quoted.
TEST(PlayersFile, ABlankDateIsWrittenBackSoItReadsBack) {
  const std::string file = " 2 \r\nBest,0,\"   \"\r\nChamp,0,x\r\nAl,5,\"  \"\r\nBo,4,12-01-2026\r\n";
  const std::string text = PlayersFileText(ParsePlayersFile(file));
  EXPECT_EQ(text.substr(5, 35), "Best,         0,            \"   \"\r\n") << Escaped(text);
  PlayerTable back = ParsePlayersFile(text);
  EXPECT_EQ(back.bestEver.date, "   ");
  EXPECT_EQ(back.rows[1], (PlayerRecord{"Al", "5", "  "}));
  EXPECT_EQ(back.rows[2].name, "Bo");
}

TEST(PlayersFile, ReadBackDropsTheMoneysLeadingBlankAndTakesEveryRow) {
  PlayerTable t = ParsePlayersFile(
      " 2 \r\nPosition Open,              0,            12-01-2026\r\n"
      "Position Open,              0,            12-01-2026\r\n"
      "Ten Chars!,    2500,        12-24-2026\r\nSysop,        2500,         12-24-2026\r\n");
  ASSERT_EQ(t.playerCount, 2);
  EXPECT_EQ(t.rows[1], (PlayerRecord{"Ten Chars!", "2500", kToday}));
  EXPECT_EQ(t.rows[2].name, "Sysop");
}

TEST(PlayersFile, AwkwardNamesAreQuotedAndReadBackWhole) {
  struct Case {
    std::string raw;     // as the BBS gives it
    std::string onDisk;  // the name field as written
    std::string key;     // what reads back, and what the ledger keys on
  } cases[] = {
      {"Jane Doe", "Jane Doe", "Jane Doe"},
      {"Bob \"Ace\" Smith", "Bob \"Ace\" Smith", "Bob \"Ace\" Smith"},  // quote inside: bare
      {"Smith, John", "\"Smith, John\"", "Smith, John"},
      {"\"Ace\"", "'Ace'", "'Ace'"},  // leading quote made single: then bare
      {"Doe, \"JD\"", "\"Doe, 'JD'\"", "Doe, 'JD'"},
  };
  for (const auto& c : cases) {
    std::string key = LedgerName(c.raw);
    EXPECT_EQ(key, c.key) << c.raw;
    PlayerTable t = TableOf({{key, " 75", kToday}, {"Next", "5", kToday}});
    std::string text = PlayersFileText(t);
    EXPECT_EQ(RecordLine(t.rows[1]).substr(0, c.onDisk.size() + 1), c.onDisk + ",") << c.raw;
    PlayerTable back = ParsePlayersFile(text);
    EXPECT_EQ(back.rows[1], (PlayerRecord{c.key, "75", kToday})) << c.raw;
    EXPECT_EQ(back.rows[2].name, "Next") << c.raw;
  }
}

TEST(PlayersFile, SortIsStableAndByNumericValue) {
  PlayerTable t = TableOf({{"zero", "0", kToday},
                           {"letters", "abc", kToday},
                           {"ten", " 10", kToday},
                           {"spaced", " 2500", kToday},
                           {"plain", "2500", kToday},
                           {"minus", "-250", kToday},
                           {"zero2", "0", kToday}});
  SortPlayers(t);
  EXPECT_EQ(Names(t), (std::vector<std::string>{"spaced", "plain", "ten", "zero", "letters", "zero2", "minus"}));
}

// A call whose caller the lookup has filled; the file as the test sets it.
struct SaveFixture {
  explicit SaveFixture(const std::string& file) {
    t.machine.disk.Put("SPELSTAK.PLY", file);
    t.call.ledger.table = ParsePlayersFile(file);
  }
  void Caller(const std::string& money, bool isNew) {
    LedgerState& l = t.call.ledger;
    l.currentPlayer = {"Jane Doe", money, kToday};
    l.playerFound = true;
    if (isNew) {
      l.newPlayerFlag = true;
      ++l.table.playerCount;
      l.table.Row(l.table.playerCount);
    }
  }
  PlayerTable Saved() {
    EXPECT_FALSE(t.Run([](Call& call) { SavePlayer(call); }));
    EXPECT_EQ(t.machine.disk.locksHeld, 0);
    return ParsePlayersFile(t.machine.disk.File("SPELSTAK.PLY"));
  }
  TestCall t;
};

const std::string kTwoPlayers = PlayersFileText(TableOf({{"Sysop", "2500", kToday}, {"Al", "900", kToday}}));

// A count that does not match the rows after it (damaged by hand or by a
// crash) is a damaged file: the start-up and a save both stop with error 62
// and leave it as it is, where seeding or a rewrite would lose the rows.
// Seeding stays for a count below 1 with no player row after the honours.
TEST(PlayersFile, ACountThatDoesNotMatchItsRowsLeavesTheFileAsItIs) {
  const std::string honours = "Best,  9000,  01-02-2025\r\nChamp,  8000,  11-30-2026\r\n";
  const std::string rows = "Al,  500,  12-01-2026\r\nBo,  400,  12-01-2026\r\n";
  const struct {
    std::string count;
    bool withRows;
    bool seeded;
  } cases[] = {
      {" 0 ", true, false}, {"-4", true, false}, {std::string("\0\0\0", 3), true, false},
      {" 1 ", true, false}, {"", true, false},   {" 0 ", false, true},
      {"-1", false, true},
  };
  for (const auto& c : cases) {
    const std::string file = c.count + "\r\n" + honours + (c.withRows ? rows : "");
    TestCall t;
    t.machine.disk.Put("SPELSTAK.PLY", file);
    EXPECT_DOOR_ERROR(LoadPlayersAtStartUp(t.call), c.seeded ? 0 : kErrPastEndOfFile) << Escaped(file);
    EXPECT_EQ(t.machine.disk.File("SPELSTAK.PLY") == file, !c.seeded) << Escaped(file);
    EXPECT_EQ(t.machine.disk.locksHeld, 0);
  }
  // A save re-reads under the same rule: a short count is never rewritten.
  SaveFixture f(" 2 \r\n" + honours + rows);
  f.Caller("700", false);
  f.t.machine.disk.Put("SPELSTAK.PLY", " 1 \r\n" + honours + rows);
  EXPECT_DOOR_ERROR(SavePlayer(f.t.call), kErrPastEndOfFile);
  EXPECT_EQ(f.t.machine.disk.File("SPELSTAK.PLY"), " 1 \r\n" + honours + rows);
}

TEST(SavePlayer, NewPlayerJoinsTheFileAsOtherNodesLeftIt) {
  SaveFixture f(kTwoPlayers);
  f.Caller("2500", /*isNew=*/true);
  // Meanwhile other nodes added two players and Al won money; the last of
  // them still holds the lock when the save asks for it.
  f.t.machine.disk.heldByAnotherNode["SPELSTAK.LCK"] = [&f] {
    f.t.machine.disk.Put(
        "SPELSTAK.PLY",
        PlayersFileText(TableOf(
            {{"Al", " 9000", kToday}, {"Sysop", "2500", kToday}, {"Cy", " 40", kToday}, {"Di", " 30", kToday}})));
  };
  PlayerTable saved = f.Saved();
  EXPECT_EQ(f.t.machine.disk.lockWaits, 1);
  EXPECT_EQ(saved.playerCount, 5);
  EXPECT_EQ(Names(saved), (std::vector<std::string>{"Al", "Sysop", "Jane Doe", "Cy", "Di"}));
  EXPECT_EQ(saved.rows[1].money, "9000");
  EXPECT_FALSE(f.t.call.ledger.newPlayerFlag);
  EXPECT_EQ(f.t.call.ledger.table.playerCount, 5);  // the table is the file as written
  EXPECT_EQ(f.t.machine.disk.locksTaken, 1);
}

TEST(SavePlayer, ReturningPlayerReplacesOnlyHisFirstRowAndIsResorted) {
  SaveFixture f(PlayersFileText(
      TableOf({{"Sysop", "2500", kToday}, {"Jane Doe", "900", "12-01-2026"}, {"Jane Doe", "800", "12-01-2026"}})));
  f.Caller(" 4000", false);
  PlayerTable saved = f.Saved();
  EXPECT_EQ(Names(saved), (std::vector<std::string>{"Jane Doe", "Sysop", "Jane Doe"}));
  EXPECT_EQ(saved.rows[1], (PlayerRecord{"Jane Doe", "4000", kToday}));
  EXPECT_EQ(saved.rows[3].money, "800");
}

TEST(SavePlayer, WritesWithoutTheCallerWhenHisRowIsGone) {
  SaveFixture f(PlayersFileText(TableOf({{"Jane Doe", "900", kToday}, {"Sysop", "2500", kToday}})));
  f.Caller(" 4000", false);
  f.t.machine.disk.Put("SPELSTAK.PLY", kTwoPlayers);
  EXPECT_EQ(Names(f.Saved()), (std::vector<std::string>{"Sysop", "Al"}));
}

TEST(SavePlayer, SavesNothingBeforeTheLookup) {
  SaveFixture f(kTwoPlayers);
  ASSERT_FALSE(f.t.Run([](Call& call) { SavePlayer(call); }));
  EXPECT_EQ(f.t.machine.disk.File("SPELSTAK.PLY"), kTwoPlayers);
  EXPECT_EQ(f.t.machine.disk.locksTaken, 0);
}

TEST(SavePlayer, AFailedRewriteLeavesTheOldFileAndRaises) {
  SaveFixture f(kTwoPlayers);
  f.t.machine.disk.failKind = "write";  // the first write: the rewrite's temporary
  f.t.machine.disk.failAt = 1;
  f.t.machine.disk.failErrno = ENOSPC;
  Call& call = f.t.call;
  call.ledger.currentPlayer = {"Al", "1", kToday};
  call.ledger.playerFound = true;
  EXPECT_DOOR_ERROR(SavePlayer(call), kErrDiskFull);
  EXPECT_EQ(f.t.machine.disk.File("SPELSTAK.PLY"), kTwoPlayers);
  EXPECT_EQ(f.t.machine.disk.locksHeld, 0);
}

}  // namespace
}  // namespace spelstak
