// spelstak-players on a fake machine: what each command shows or changes,
// the files byte for byte as the door writes them, check's report, and that
// no refusal, damaged file, held lock or failed rewrite changes a file.
#include "players/players_tool.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>

#include "ledger/bulletins.h"
#include "ledger/name_lock.h"
#include "ledger/players_file.h"
#include "support/fakes.h"
#include "support/players.h"
#include "unit/tools/tool_test.h"

namespace spelstak {
namespace {

using namespace std::string_literals;

// A lock that another node holds for as long as the test runs: every wait
// for it runs out.
class HeldLockFileSystem : public FileSystemWrapper {
 public:
  using FileSystemWrapper::FileSystemWrapper;
  // Never grants the lock. The pointer is emptied first, so the caller can't take an old lock for
  // a held one. The loop has no body: it ends only because keepWaiting() lets time pass and at
  // last says no. A callback that stayed true would hang the test here.
  Status Lock(const std::string& path, std::unique_ptr<FileLock>* lock,
              const std::function<bool()>& keepWaiting) override {
    lock->reset();
    while (keepWaiting()) {
    }
    return Status::Error(EWOULDBLOCK, "lock", path);
  }
};

// The fake clock's today is 12-24-2026.
PlayerTable FourPlayers() {
  // The rows already stand in order of money, so sorting this table changes nothing. TableOf
  // leaves rows[0] unused: Jane Doe is rows[1] and Caller 4 is rows[4]. After the rows come the
  // best score ever, then last month's champion. One name holds a comma, so it must be quoted in a
  // file, and two rows carry the fake clock's today.
  return TableOf({{"Jane Doe", "9000", "12-20-2026"},
                  {"Sysop", "2500", "12-01-2026"},
                  {"Doe, 'J'", "300", "12-24-2026"},
                  {"Caller 4", "5", "12-24-2026"}},
                 {"Old Hand", "5000", "10-31-2026"}, {"Ann Lee", "4000", "11-30-2026"});
}

// Each test puts its files on the fake disk, runs one command line in process, then compares
// status, output and the files' bytes. Players() is the whole file as text, so a test that takes
// it before a run can prove afterwards that nothing was written.
class PlayersTool : public ToolTest<RunPlayersTool> {
 protected:
  std::string Players() const { return File("data/SPELSTAK.PLY"); }
  void PutPlayers(const std::string& text) { disk.Put("data/SPELSTAK.PLY", text); }
  // The players file the door would write for `table` after its sort.
  static std::string Saved(PlayerTable table) {
    // The table came in by value, so the sort moves only this copy. A test can call Saved() again
    // and again and still find its rows at their old indexes: Caller 4 stays expected.rows[4] even
    // when the saved file puts him first.
    SortPlayers(table);
    return PlayersFileText(table);
  }
};

TEST_F(PlayersTool, ListShowsTheHonoursAndEveryRowAsStored) {
  std::vector<PlayerRecord> rows;
  // Row 1 has its money in the exponent form, to show that the text is printed as it stands. The
  // others follow the formula: row 2 has 11000, row 12 has 1000. The last digit of the day is i %
  // 5, so row 5 was last played on 12-20.
  for (int i = 1; i <= 12; ++i)
    rows.push_back({i == 3 ? "A name of thirty characters ok" : "Player " + std::to_string(i),
                    i == 1 ? "1.234568E+07" : std::to_string(13000 - 1000 * i),
                    "12-2" + std::to_string(i % 5) + "-2026"});
  // No champion is given here, and TableOf then fills in "Position Open" with 0 and 12-01-2026,
  // which the listing must show like any other record.
  PutPlayers(PlayersFileText(TableOf(rows, {"Old Hand", "5000", "10-31-2026"})));
  Result r = Run({"-d", "data", "list"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The name column is 25 wide with two blanks after it. The 30 characters of row 3 are not cut:
  // they push the money and the date of that row five places to the right.
  EXPECT_EQ(r.out,
            "best score ever:        Old Hand                   5000            10-31-2026\n"
            "last month's champion:  Position Open              0               12-01-2026\n"
            "\n"
            "  pos  name                       money           last played\n"
            "    1  Player 1                   1.234568E+07    12-21-2026\n"
            "    2  Player 2                   11000           12-22-2026\n"
            "    3  A name of thirty characters ok  10000           12-23-2026\n"
            "    4  Player 4                   9000            12-24-2026\n"
            "    5  Player 5                   8000            12-20-2026\n"
            "    6  Player 6                   7000            12-21-2026\n"
            "    7  Player 7                   6000            12-22-2026\n"
            "    8  Player 8                   5000            12-23-2026\n"
            "    9  Player 9                   4000            12-24-2026\n"
            "   10  Player 10                  3000            12-20-2026\n"
            "   11  Player 11                  2000            12-21-2026\n"
            "   12  Player 12                  1000            12-22-2026\n");
  Result tsv = Run({"-d", "data", "list", "--tsv"});
  // The first 77 characters are the best score line (30 with its line end), the champion line (36)
  // and the start of row 1 up to its second tab (11).
  EXPECT_EQ(tsv.out.substr(0, 77),
            "best\tOld Hand\t5000\t10-31-2026\nchampion\tPosition Open\t0\t12-01-2026\n1\tPlayer 1\t");
  // Two honours and twelve rows make 14 lines, so a heading line in the tab-separated form would
  // fail here.
  EXPECT_EQ(Occurrences(tsv.out, "\n"), 14);
}

TEST_F(PlayersTool, ListAllShowsTheRowsPastTheCountThatTheDoorDoesNotRead) {
  const std::string damaged =
      " 1 \r\nOld Hand,5000,10-31-2026\r\nAnn Lee,4000,11-30-2026\r\n"
      "Jane Doe,9000,12-20-2026\r\nSysop,2500,12-01-2026\r\nLost\r\n";
  PutPlayers(damaged);
  Result plain = Run({"-d", "data", "list"});
  EXPECT_EQ(plain.status, 2);
  EXPECT_EQ(plain.err,
            "spelstak-players: data/SPELSTAK.PLY: line 5: rows past the count (it says 1, the file holds 2 rows): the "
            "door stops with error 62 (run spelstak-players check)\n");
  // With --all the same file is no error: the rows past the count are shown under their own
  // heading and the status is 0.
  Result all = Run({"-d", "data", "list", "--all"});
  EXPECT_EQ(all.status, 0) << all.err;
  // The numbering runs on past the count, and a row cut short is shown with its missing fields
  // left blank.
  EXPECT_EQ(all.out.substr(all.out.find("  pos")),
            "  pos  name                       money           last played\n"
            "    1  Jane Doe                   9000            12-20-2026\n"
            "rows past the count (the door does not read them):\n"
            "    2  Sysop                      2500            12-01-2026\n"
            "    3  Lost                                       \n");
  const std::string allTsv = Run({"-d", "data", "list", "--all", "--tsv"}).out;
  // The search for "\n1\t" skips the honours. Rows past the count have the word "past" where the
  // position stands, and the short row keeps its tabs, so each line still has four columns.
  EXPECT_EQ(allTsv.substr(allTsv.find("\n1\t") + 1),
            "1\tJane Doe\t9000\t12-20-2026\npast\tSysop\t2500\t12-01-2026\npast\tLost\t\t\n");
  EXPECT_EQ(Players(), damaged);
}

TEST_F(PlayersTool, ShowGivesTheRowAndTodaysPlays) {
  PutPlayers(Saved(FourPlayers()));
  // The name with the comma is quoted here as it is in the players file, and must be matched
  // without its quotes.
  disk.Put("data/SPELSTAK.DAY", "12-24-2026\r\nCaller 4\r\n\"Doe, 'J'\"\r\nCaller 4\r\n");
  Result r = Run({"-d", "data", "show", "Caller 4"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "name:         Caller 4\nposition:     4 of 4\nmoney:        5\nlast played:  12-24-2026\n"
            "plays today:  2\n");
  // Typed as the caller gave it: the double quotes the ledger made single.
  EXPECT_EQ(Run({"-d", "data", "show", "--tsv", "Doe, \"J\""}).out, "Doe, 'J'\t3\t300\t12-24-2026\t1\n");
  // Sysop is on the list, but the day file's date is the day before the fake clock's, so his plays
  // today are 0. The option after the name shows that options may follow the names.
  disk.Put("data/SPELSTAK.DAY", "12-23-2026\r\nSysop\r\n");
  EXPECT_EQ(Run({"-d", "data", "show", "Sysop", "--tsv"}).out, "Sysop\t2\t2500\t12-01-2026\t0\n");
  // A missing day file is no error for show: it gives 0 plays and says why. The plays command,
  // tested further down, ends with status 2 in the same case.
  disk.Erase("data/SPELSTAK.DAY");
  const std::string shown = Run({"-d", "data", "show", "Sysop"}).out;
  EXPECT_EQ(shown.substr(shown.find("plays")), "plays today:  0 (no day file)\n");
  Result missing = Run({"-d", "data", "show", "Nobody"});
  // Status 1 says that the command was understood and the file was readable, but the name is not
  // there. A bad command line or a file that can't be used gives 2.
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "spelstak-players: data/SPELSTAK.PLY: no player Nobody\n");
}

TEST_F(PlayersTool, SetStoresTheDoorsNumberTextAndSortsAsTheDoorDoes) {
  PutPlayers(Saved(FourPlayers()));
  // The number keeps seven significant digits: 12345678 is 1.2345678E+07 and is rounded to
  // 1.234568E+07.
  Result r = Run({"-d", "data", "set", "Caller 4", "12345678"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The blank after the dollar sign belongs to the stored text, where it stands in the place of a
  // minus sign.
  EXPECT_EQ(r.out, "data/SPELSTAK.PLY: Caller 4 has $ 1.234568E+07\n");
  PlayerTable expected = FourPlayers();
  expected.rows[4].money = " 1.234568E+07";
  EXPECT_EQ(Players(), Saved(expected));
  // The 54 bytes show the padding in zones of 14. "Caller 4," takes 9 and is filled to 14. The
  // number with its blank and comma takes 14 more and ends exactly at 28, so a whole empty zone
  // follows before the date at 42. The date and the line end make 54.
  EXPECT_EQ(Players().substr(Players().find("Caller 4"), 54),
            "Caller 4,      1.234568E+07,              12-24-2026\r\n");
  // Read back, as the door reads it, without its leading blank.
  expected.rows[4].money = "1.234568E+07";
  // The blanks around the typed number are dropped, and a negative number has its sign where a
  // positive one has the blank. The second run also reads and rewrites Caller 4's row, so the
  // expected text of his money had to lose its blank first.
  ASSERT_EQ(Run({"-d", "data", "set", "Jane Doe", " -250.5 "}).status, 0);
  expected.rows[1].money = "-250.5";
  EXPECT_EQ(Players(), Saved(expected));
  // Both runs have let go of every lock they took; one left behind would be counted here.
  EXPECT_EQ(disk.locksHeld, 0);
}

TEST_F(PlayersTool, AMoneyThatIsNoNumberIsABadCommandLine) {
  PutPlayers(Saved(FourPlayers()));
  const std::string before = Players();
  for (const char* money : {"", "abc", "12abc", "$100", "1,000", "1e999", "inf", "nan", "-"}) {
    // The "--" ends the options, so that "-" arrives as MONEY and is not taken for an option. The
    // list has empty text, digits with letters after them, a currency sign, a thousands comma, an
    // overflow, and the words inf and nan, which strtod would accept as numbers.
    Result r = Run({"-d", "data", "set", "Sysop", "--", money});
    EXPECT_EQ(r.status, 2) << money;
    EXPECT_NE(r.err.find("(see spelstak-players --help)\n"), std::string::npos) << r.err;
    EXPECT_EQ(Players(), before) << money;
  }
  EXPECT_EQ(Run({"-d", "data", "set", "Sysop", "12abc"}).err,
            "spelstak-players: MONEY must be a number, not \"12abc\" (see spelstak-players --help)\n");
}

TEST_F(PlayersTool, RemoveAndRenameChangeOnlyTheirRows) {
  PutPlayers(Saved(FourPlayers()));
  const std::string before = Players();
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // In the first case Sysop exists and Nobody doesn't: one unknown name stops the whole command,
  // and Sysop stays. In the last case the new name is trimmed before it is compared, so the blanks
  // and the tab can't hide that Jane Doe is already there.
  for (const Case& c : {
           Case{{"remove", "Sysop", "Nobody"}, "data/SPELSTAK.PLY: no player Nobody; nothing changed"},
           Case{{"rename", "Nobody", "Somebody"}, "data/SPELSTAK.PLY: no player Nobody; nothing changed"},
           Case{{"rename", "Sysop", " Jane Doe\t"}, "data/SPELSTAK.PLY: Jane Doe is already there; nothing changed"},
       }) {
    std::vector<std::string> args = {"-d", "data"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Result r = Run(args);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, "spelstak-players: " + c.err + "\n");
    EXPECT_EQ(Players(), before);
  }
  // Nothing is left of this name once the control bytes and blanks are out. That is a bad command
  // line, status 2, not a clash with the file's contents, which gives 1.
  Result blank = Run({"-d", "data", "rename", "Sysop", " \x1b\x07 "});
  EXPECT_EQ(blank.status, 2);
  EXPECT_EQ(Players(), before);

  Result removed = Run({"-d", "data", "remove", "Sysop", "Doe, \"J\""});
  EXPECT_EQ(removed.status, 0) << removed.err;
  EXPECT_EQ(removed.out, "data/SPELSTAK.PLY: 2 players removed\n");
  PlayerTable expected = FourPlayers();
  // The empty record keeps slot 0 unused. With two players gone Caller 4 moves from rows[4] to
  // rows[2], the index the renames below rely on, and the count has to be set by hand.
  expected.rows = {{}, expected.rows[1], expected.rows[4]};
  expected.playerCount = 2;
  EXPECT_EQ(Players(), Saved(expected));

  // The door's own rules for a caller's name: control bytes out, trimmed,
  // cut to 64 bytes, double quotes made single only where the name needs quotes.
  for (const auto& [typed, stored] :
       std::vector<std::pair<std::string, std::string>>{{"  Jim \"Bo\"\x01 ", "Jim \"Bo\""},
                                                        {"\"Bo\", Jim", "'Bo', Jim"},
                                                        {std::string(63, 'x') + " yz", std::string(63, 'x')}}) {
    // The first name has double quotes but no comma, so they stay. The second has a comma, so they
    // become single. In the third the cut at 64 bytes falls just after the blank that follows 63
    // x's, so the name must be trimmed again after the cut, which leaves 63.
    Result renamed = Run({"-d", "data", "rename", "Caller 4", typed});
    ASSERT_EQ(renamed.status, 0) << renamed.err;
    EXPECT_EQ(renamed.out, "data/SPELSTAK.PLY: Caller 4 is now " + stored + "\n");
    expected.rows[2].name = stored;
    EXPECT_EQ(Players(), Saved(expected));
    // Renaming back gives the next turn the same starting file, and shows that a name as it was
    // stored finds its own row.
    ASSERT_EQ(Run({"-d", "data", "rename", stored, "Caller 4"}).status, 0);
    expected.rows[2].name = "Caller 4";
  }
}

TEST_F(PlayersTool, NewMonthCrownsTheLeaderAndLeavesTheSysopsRowOfToday) {
  struct Case {
    std::string leaderMoney;
    PlayerRecord bestEver;
  };
  // The best score ever is 5000. A leader with 9000 takes it over; a leader with exactly 5000
  // doesn't, so a tie keeps the older holder. In both cases Jane Doe still leads, with Sysop next
  // at 2500.
  for (const Case& c :
       {Case{"9000", {"Jane Doe", "9000", "12-20-2026"}}, Case{"5000", {"Old Hand", "5000", "10-31-2026"}}}) {
    PlayerTable table = FourPlayers();
    table.rows[1].money = c.leaderMoney;
    PutPlayers(Saved(table));
    Result r = Run({"-d", "data", "new-month"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "data/SPELSTAK.PLY: a new month: Jane Doe ($" + c.leaderMoney + ") is last month's champion\n");
    PlayerRecord champion = {"Jane Doe", c.leaderMoney, "12-20-2026"};
    // The champion keeps the date on which she last played, while Sysop's row moves from 12-01 to
    // today. All other rows are gone, and Ann Lee, the champion until now, is replaced.
    EXPECT_EQ(Players(), PlayersFileText(TableOf({{"Sysop", "2500", "12-24-2026"}}, c.bestEver, champion)));
  }
  // A table without rows has no leader, so the command stops with status 1 before it writes
  // anything.
  PutPlayers(PlayersFileText(TableOf(std::vector<PlayerRecord>{})));
  Result empty = Run({"-d", "data", "new-month"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "spelstak-players: data/SPELSTAK.PLY: no player to crown; nothing changed\n");
}

TEST_F(PlayersTool, BulletinsAreTheDoorsFromThePlayersFile) {
  PutPlayers(Saved(FourPlayers()));
  const std::string config = "SPITFIRE\r\nThe Board\r\nJohn\r\nSmith\r\nDROP.SYS\r\n60\r\n";
  // The two lines after the 60 name the bulletins, first the colour one, then the plain one. Both
  // paths are taken from the data directory. No config is named on the command line here, so
  // SPELSTAK.cfg is the one used.
  disk.Put("data/SPELSTAK.cfg", "x\r\n" + config + "bull/colour.ans\r\nplain.asc\r\n3\r\n--\r\n");
  disk.Put("data/bull/x", "");
  Result r = Run({"-d", "data", "bulletins"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "wrote data/plain.asc and data/bull/colour.ans from data/SPELSTAK.PLY\n");
  // The expected text is built from the table itself, not from the file. This works because
  // FourPlayers() is already in the order the file was saved in.
  EXPECT_EQ(File("data/plain.asc"), BulletinText(FourPlayers(), "Spellstake", false));
  EXPECT_EQ(File("data/bull/colour.ans"), BulletinText(FourPlayers(), "Spellstake", true));

  // NONE counts in small letters and with blanks around it too. When both bulletins are off, the
  // run says so and writes nothing.
  disk.Put("data/node2.cfg", "x\r\n" + config + "NONE\r\n none \r\nU\r\n");
  Result none = Run({"-d", "data", "bulletins", "node2.cfg"});
  EXPECT_EQ(none.out, "data/node2.cfg: both bulletins are NONE; nothing written\n");
  disk.Put("data/node3.cfg", "x\r\nSPITFIRE\r\nThe Board\r\n\r\nSmith\r\n");
  Result noSysop = Run({"-d", "data", "bulletins", "node3.cfg"});
  EXPECT_EQ(noSysop.status, 2);
  EXPECT_EQ(noSysop.err, "spelstak-players: cannot read the sysop's name from data/node3.cfg: line 4 is empty\n");
  Result missing = Run({"-d", "data", "bulletins", "node4.cfg"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "spelstak-players: cannot open data/node4.cfg: No such file or directory\n");
}

TEST_F(PlayersTool, PlaysCountEveryLineOfTodayAndForgiveTakesACallersOut) {
  const std::string day = "12-24-2026\r\nCaller 4\r\nJane Doe\r\nCaller 4\r\n\"Doe, 'J'\"\r\nCaller 4\r\n";
  disk.Put("data/SPELSTAK.DAY", day);
  // Each name is shown once, without the quotes it has in the file, and the word changes from
  // "plays" to "play" at one.
  EXPECT_EQ(Run({"-d", "data", "plays"}).out,
            "Caller 4: 3 plays today\nJane Doe: 1 play today\nDoe, 'J': 1 play today\n");
  EXPECT_EQ(Run({"-d", "data", "plays", "--tsv", "Caller 4"}).out, "Caller 4\t3\n");
  EXPECT_EQ(Run({"-d", "data", "plays", "Sysop"}).out, "Sysop: no play today\n");

  Result forgiven = Run({"-d", "data", "forgive", "Caller 4"});
  EXPECT_EQ(forgiven.status, 0) << forgiven.err;
  EXPECT_EQ(forgiven.out, "data/SPELSTAK.DAY: 3 plays of Caller 4 taken out\n");
  // Caller 4's lines are taken out wherever they stand, at the start, in the middle and at the
  // end. The date line, the order of the others and the quotes around the name with the comma
  // stay.
  EXPECT_EQ(File("data/SPELSTAK.DAY"), "12-24-2026\r\nJane Doe\r\n\"Doe, 'J'\"\r\n");
  Result again = Run({"-d", "data", "forgive", "Caller 4"});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "spelstak-players: data/SPELSTAK.DAY: Caller 4 has no play today; nothing changed\n");

  // Jane Doe is in this file, but under yesterday's date. Her line is no play of today, so forgive
  // has nothing to take out and must leave the old file alone.
  const std::string yesterday = "12-23-2026\r\nJane Doe\r\n";
  disk.Put("data/SPELSTAK.DAY", yesterday);
  EXPECT_EQ(Run({"-d", "data", "plays"}).out,
            "data/SPELSTAK.DAY: covers 12-23-2026, not today (12-24-2026)\nno play today\n");
  EXPECT_EQ(Run({"-d", "data", "forgive", "Jane Doe"}).status, 1);
  EXPECT_EQ(File("data/SPELSTAK.DAY"), yesterday);
  // An empty file is a day not begun; blanks alone the door cannot read.
  disk.Put("data/SPELSTAK.DAY", "");
  EXPECT_EQ(Run({"-d", "data", "plays"}).out, "no play today\n");
  EXPECT_EQ(Run({"-d", "data", "forgive", "Jane Doe"}).err,
            "spelstak-players: data/SPELSTAK.DAY: Jane Doe has no play today; nothing changed\n");
  disk.Put("data/SPELSTAK.DAY", " \r\n\r\n");
  // Status 2 sets this apart from the empty file above: a file with content but no date can't be
  // read as a day at all, so it is an error and is not rewritten.
  Result unreadable = Run({"-d", "data", "forgive", "Jane Doe"});
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_EQ(unreadable.err, "spelstak-players: data/SPELSTAK.DAY: holds no date: the door stops with error 62\n");
  EXPECT_EQ(File("data/SPELSTAK.DAY"), " \r\n\r\n");
  disk.Erase("data/SPELSTAK.DAY");
  Result missing = Run({"-d", "data", "plays"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "spelstak-players: cannot open data/SPELSTAK.DAY: No such file or directory\n");
}

TEST_F(PlayersTool, CheckReportsEveryProblemWithItsLine) {
  // Line 5 lost its date, so line 6 starts with it: the door reads every
  // row after it shifted. Line 7 repeats a name under a date of no month.
  disk.Put("SPELSTAK.PLY",
           " 4 \r\n"
           "Old Hand,5000,10-31-2026\r\n"
           "Ann Lee,4000,11-30-2026\r\n"
           "Jane Doe,9000,12-20-2026\r\n"
           "Sysop,2500\r\n"
           "12-01-2026,Bob,100,12-24-2026\r\n"
           "Jane Doe,50,13-01-2026\r\n"
           "Eve,10\r\n");
  // Without -d the file is looked for in the current directory, so the names in the report have no
  // directory before them.
  Result r = Run({"check"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "SPELSTAK.PLY:8: an incomplete row at the end (2 of its 3 fields): the door stops with error 62\n"
            "SPELSTAK.PLY:5: 2 fields on the line, not the 3 of a record (name, money, date)\n"
            "SPELSTAK.PLY:6: 4 fields on the line, not the 3 of a record (name, money, date)\n"
            "SPELSTAK.PLY:8: 2 fields on the line, not the 3 of a record (name, money, date)\n"
            "SPELSTAK.PLY:7: the date \"13-01-2026\" of Jane Doe names no month: the month test passes it over\n"
            "SPELSTAK.PLY:7: Jane Doe stands on line 4 too: the door finds only that row\n"
            "SPELSTAK.PLY: 5 rows, 6 problems\n");
  // A row that lost its date shifts every row after it: the lines are named,
  // not each shifted row's "date".
  disk.Put("SPELSTAK.PLY",
           " 3 \r\nOld Hand,5000,10-31-2026\r\nAnn Lee,4000,11-30-2026\r\n"
           "Jane Doe,9000\r\nSysop,2500,12-01-2026\r\nBob,100,12-24-2026\r\n");
  EXPECT_EQ(Run({"check"}).out,
            "SPELSTAK.PLY:1: the count says 3 but the file holds 2 rows: the door stops with error 62\n"
            "SPELSTAK.PLY:6: an incomplete row at the end (2 of its 3 fields): the door stops with error 62\n"
            "SPELSTAK.PLY:4: 2 fields on the line, not the 3 of a record (name, money, date)\n"
            "SPELSTAK.PLY: 3 rows, 3 problems\n");
  // A count of 0 with no rows agrees with itself, but it is still a problem, because of what the
  // next call does to the honours.
  disk.Put("SPELSTAK.PLY", " 0 \r\nOld Hand,5000,10-31-2026\r\nAnn Lee,4000,11-30-2026\r\n");
  EXPECT_EQ(Run({"check"}).out,
            "SPELSTAK.PLY:1: the count is 0: the next call seeds the file again and loses the best score ever and "
            "last month's champion\nSPELSTAK.PLY: 0 rows, 1 problem\n");
  disk.Put("SPELSTAK.PLY", "");
  // An empty file gives status 2, not the 1 of a file with problems: there is nothing to check.
  EXPECT_EQ(Run({"check"}).status, 2);
  disk.Put("SPELSTAK.PLY", PlayersFileText(FourPlayers()));
  EXPECT_EQ(Run({"check"}).out, "SPELSTAK.PLY: 4 rows, 0 problems\n");
  EXPECT_EQ(Run({"check"}).status, 0);
}

TEST_F(PlayersTool, ChangesRefuseAFileTheDoorCannotReadOrRewriteWhole) {
  struct Case {
    std::string file;
    std::string why;
  };
  const std::string honours = "Old Hand,5000,10-31-2026\r\nAnn Lee,4000,11-30-2026\r\n";
  // Each file breaks one rule a change relies on: a count too high or too low, no count, honours
  // cut short, text after the count, a NUL byte, nothing at all, blanks alone. The NUL case needs
  // the s suffix, since a plain literal would end at the NUL and the rest of the row would be
  // lost.
  for (const Case& c : {
           Case{" 3 \r\n" + honours + "Sysop,2500,12-01-2026\r\n",
                "line 1: the count says 3 but the file holds 1 row: the door stops with error 62"},
           Case{" 0 \r\n" + honours + "Sysop,2500,12-01-2026\r\n",
                "line 4: rows past the count (it says 0, the file holds 1 row): the door stops with error 62"},
           Case{"Sysop,2500,12-01-2026\r\n", "line 1: the first line holds no count: the door stops with error 62"},
           Case{" 1 \r\nOld Hand,5000\r\n",
                "line 2: the best score ever and last month's champion take 6 fields, the file holds 2: the door "
                "stops with error 62"},
           Case{" 1 Sysop\r\n" + honours + "2500,12-01-2026\r\n", "line 1: the count line holds more than the count"},
           Case{" 1 \r\n" + honours + "Sy\0sop,2500,12-01-2026\r\n"s, "line 4 holds a NUL byte: not a text file"},
           Case{"", "the file is empty: the next call seeds it"},
           Case{" \r\n\r\n", "the file holds no count, only blanks and line ends: the door stops with error 62"},
       }) {
    PutPlayers(c.file);
    Result r = Run({"-d", "data", "set", "Sysop", "10"});
    EXPECT_EQ(r.status, 2) << c.why;
    EXPECT_EQ(r.err, "spelstak-players: data/SPELSTAK.PLY: " + c.why + " (run spelstak-players check)\n");
    // The file must come through the refusal byte for byte, since a rewrite from a wrong reading
    // would lose what could still be mended by hand.
    EXPECT_EQ(Players(), c.file);
  }
  // With the disk emptied, a change must fail and not make a new players file.
  for (const auto& [name, text] : disk.Files()) disk.Erase(name);
  Result missing = Run({"-d", "data", "remove", "Sysop"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "spelstak-players: cannot open data/SPELSTAK.PLY: No such file or directory\n");
  EXPECT_FALSE(disk.Has("data/SPELSTAK.PLY"));
}

TEST_F(PlayersTool, ALockHeldTooLongIsABoundedWaitThenAnError) {
  // Only Lock is replaced; everything else goes through to the same fake disk, so the files can be
  // compared afterwards.
  HeldLockFileSystem held(files);
  PutPlayers(Saved(FourPlayers()));
  disk.Put("data/SPELSTAK.DAY", "12-24-2026\r\nSysop\r\n");
  const std::string before = Players();
  const double start = clock.now;
  for (const std::vector<std::string>& args : {std::vector<std::string>{"-d", "data", "set", "Sysop", "1"},
                                               {"-d", "data", "forgive", "Sysop", "--wait", "3"}}) {
    // Both runs start at the same moment, so the time measured below is that of one wait, and the
    // day stays the one the day file covers.
    clock.now = start;
    Result r = RunOn(held, args);
    EXPECT_EQ(r.status, 2);
    // The wait is 10 seconds unless --wait gives another. The two commands change different files
    // but wait for the same lock file.
    const std::string seconds = args.back() == "3" ? "3" : "10";
    const std::string file = args[2] == "set" ? "data/SPELSTAK.PLY" : "data/SPELSTAK.DAY";
    EXPECT_EQ(r.err, "spelstak-players: " + file + ": the lock data/SPELSTAK.LCK stayed held by another process for " +
                         seconds + " seconds; nothing changed\n");
    // The seconds pass on the fake clock, so the test needs no real waiting. The small tolerance
    // leaves room for the steps in which the clock moves.
    EXPECT_NEAR(clock.now - start, std::stod(seconds), 0.1);
  }
  EXPECT_EQ(Players(), before);
  EXPECT_EQ(File("data/SPELSTAK.DAY"), "12-24-2026\r\nSysop\r\n");
}

// A door playing under a name saves its own money over that row when its
// call ends: every change to such a row, or to the name a rename gives, is
// refused while the name is held, and goes through once the call is over.
TEST_F(PlayersTool, ARowWhoseCallerPlaysNowIsNotChanged) {
  struct Case {
    std::vector<std::string> args;
    std::string playing;
  };
  // In the remove case only the second name is held, and Sysop must stay too. The rename is tried
  // with the old name held and then with the new one. A new month touches every row, so any player
  // on a node stops it.
  for (const Case& c : {Case{{"set", "Jane Doe", "1"}, "Jane Doe"}, Case{{"remove", "Sysop", "Caller 4"}, "Caller 4"},
                        Case{{"rename", "Caller 4", "Ann Lee"}, "Caller 4"},
                        Case{{"rename", "Caller 4", "Ann Lee"}, "Ann Lee"}, Case{{"new-month"}, "Doe, 'J'"}}) {
    PutPlayers(Saved(FourPlayers()));
    const std::string before = Players();
    std::vector<std::string> args = {"-d", "data"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The lock's path is worked out from the players file and the name, so it must be made with
    // the same spelling the tool uses: the stored name, with single quotes.
    const std::string lock = NameLockFile(files, "data/SPELSTAK.PLY", c.playing);
    disk.heldElsewhere = {lock};
    Result r = Run(args);
    // The refusal is status 1, unlike the 2 for the file's own lock that stays held: the command
    // was fine, and can simply be given again.
    EXPECT_EQ(r.status, 1) << c.args[0];
    EXPECT_EQ(r.err, "spelstak-players: data/SPELSTAK.PLY: " + c.playing +
                         " is playing on a node now; try again when the call ends; nothing changed\n");
    EXPECT_EQ(Players(), before) << c.args[0];
    disk.heldElsewhere.clear();
    // The same command line now succeeds, which also shows that the refused run left no lock of
    // its own in the way.
    Result after = Run(args);
    EXPECT_EQ(after.status, 0) << c.args[0] << ": " << after.err;
    EXPECT_EQ(disk.locksHeld, 0) << c.args[0];
  }
}

TEST_F(PlayersTool, AChangeReadsTheFileOnlyOnceItHoldsTheLock) {
  PutPlayers(Saved(FourPlayers()));
  // A door holds the lock and saves a new caller before letting go.
  PlayerTable later = FourPlayers();
  // A row pushed onto the table doesn't raise the count, so it is set by hand. Without that the
  // file would have a row past its count and the tool would refuse it.
  later.rows.push_back({"New Caller", "2500", "12-24-2026"});
  later.playerCount = 5;
  // The fake disk runs this while the tool waits for the lock, so the file changes between the
  // start of the command and the moment it gets the lock. Had the tool read the file before that,
  // its rewrite would drop New Caller.
  disk.heldByAnotherNode["data/SPELSTAK.LCK"] = [&] { PutPlayers(Saved(later)); };
  Result r = Run({"-d", "data", "set", "Sysop", "100000"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(disk.lockWaits, 1);
  // The unsorted table still has Sysop at rows[2]. Only his money differs from what the other node
  // saved.
  later.rows[2].money = " 100000";
  EXPECT_EQ(Players(), Saved(later));
  EXPECT_EQ(disk.locksHeld, 0);
}

TEST_F(PlayersTool, AFailedRewriteLeavesTheFileAsItWas) {
  disk.failKind = "create";  // the rewrite's temporary may not be made
  // The first file the tool creates is the one that fails. The error below shows that this is the
  // temporary beside the players file: the new text is written there first, so the old file is
  // still whole when it can't be made.
  disk.failAt = 1;
  disk.failErrno = EACCES;
  PutPlayers(Saved(FourPlayers()));
  const std::string before = Players();
  Result r = Run({"-d", "data", "remove", "Sysop"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "spelstak-players: data/SPELSTAK.PLY: cannot create data/SPELSTAK.PLY.tmp4242: Permission denied\n");
  EXPECT_EQ(Players(), before);
  EXPECT_EQ(disk.locksHeld, 0);
}

TEST_F(PlayersTool, CommandLineMistakesAreOneLineAndStatusTwo) {
  PutPlayers(Saved(FourPlayers()));
  const std::string before = Players();
  struct Case {
    std::vector<std::string> args;
    std::string problem;
  };
  // Every case is put after "-d data", so the empty one has options but no command, and the last
  // one gives a second -d with nothing behind it. Options are checked against the command: --wait,
  // --all and --tsv are known, but each is refused where it has no use.
  for (const Case& c : {
           Case{{}, "no command given"},
           Case{{"frob"}, "unknown command \"frob\""},
           Case{{"list", "--frob"}, "unknown option --frob"},
           Case{{"check", "--wait", "5"}, "--wait does not go with check"},
           Case{{"set", "--all", "Sysop", "1"}, "--all does not go with set"},
           Case{{"remove", "--tsv", "Sysop"}, "--tsv does not go with remove"},
           Case{{"set", "Sysop", "1", "--wait", "x"}, "--wait takes a whole number from 0 to 3600, not \"x\""},
           Case{{"list", "Sysop"}, "list takes no name: \"Sysop\""},
           Case{{"show"}, "show takes one NAME"},
           Case{{"rename", "Sysop"}, "rename takes OLD NEW"},
           Case{{"remove"}, "remove takes at least one NAME"},
           Case{{"-d"}, "-d needs a value"},
       }) {
    std::vector<std::string> args = {"-d", "data"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Result r = Run(args);
    EXPECT_EQ(r.status, 2) << c.problem;
    EXPECT_EQ(r.err, "spelstak-players: " + c.problem + " (see spelstak-players --help)\n");
    // Mistakes go to the error output alone, so a script that reads the normal output gets nothing
    // from a failed run.
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(Players(), before);
  EXPECT_EQ(Run({"--version"}).out, "spelstak-players (Spellstake) Ver. 3.0\n");
  Result help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // help begins with the usage line.
  EXPECT_EQ(help.out.rfind("Usage: spelstak-players [-d DIR] COMMAND", 0), 0u);
}

// A file system whose every read runs out of memory.
class OutOfMemoryFileSystem : public FileSystemWrapper {
 public:
  using FileSystemWrapper::FileSystemWrapper;
  // Throws instead of returning a Status, so the failure passes through every caller up to the
  // place where the tool turns it into its one line.
  Status ReadPart(const std::string&, uint64_t, size_t, std::string*) override { throw std::bad_alloc(); }
};

TEST_F(PlayersTool, AnAllocationFailureIsOneLineAndStatusTwo) {
  PutPlayers(Saved(FourPlayers()));
  const std::string before = Players();
  OutOfMemoryFileSystem fs(files);
  Result r = RunOn(fs, {"-d", "data", "set", "Sysop", "100"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "spelstak-players: out of memory\n");
  EXPECT_EQ(Players(), before);
  // A change reads the file only while it holds the lock, so the exception leaves with the lock
  // taken. The count is 0 only if unwinding gives it back.
  EXPECT_EQ(disk.locksHeld, 0);
}

}  // namespace
}  // namespace spelstak
