// spelstak-words on a fake machine: the files build makes, the changes in
// place and their refusals, check's report, list and stats, and that no
// refusal or failure leaves a data file changed.
#include "words/words_tool.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <new>

#include "platform/file_system.h"
#include "support/fakes.h"
#include "unit/platform/temp_dir.h"
#include "unit/tools/tool_test.h"

namespace spelstak {
namespace {

using namespace std::string_literals;

constexpr char kDemo[] = " 3 \r\n0,APPLE,Sysop\r\nU,BERRY,Sysop\r\n1,CHERRY,Jane Doe\r\n";

using WordsTool = ToolTest<RunWordsTool>;

// The test adds up: 13 lines are 5 kept, 3 not letters alone (ice cream, the accented word,
// O'Neil), 2 of the wrong length (fig with 3, superlongish with 12), 1 excluded and 2 repeated. A
// line is counted under one reason only, so the sum must stay 13 when a reason or a list line is
// added.
TEST_F(WordsTool, BuildKeepsWordsOfLettersAloneOnceInTheDoorsFormat) {
  // The second apple and the second banana differ from the first in case, and the repeat of banana
  // is in the other file, so repeats are found in capitals and across all the lists of one run.
  // Blanks around cherry are trimmed; the one inside ice cream rules it out.
  disk.Put("a.txt", "apple\r\nBanana\n  cherry  \nice cream\ncaf\xe9\nO'Neil\nfig\nAPPLE\ndamson\nsuperlongish\n");
  disk.Put("b.txt", "Elder\nbanana\nfeijoa\n");
  // Unlike a word list, the exclude file may hold a # line and a blank line. Damson here leaves
  // out the damson of a.txt, whatever the case.
  disk.Put("bad-words.txt", "# fruit we do not want\n\nDamson\n");
  Result r = Run({"build", "a.txt", "b.txt", "--exclude", "bad-words.txt", "--max", "8"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(disk.File("SPELSTAK.dat"),
            " 5 \r\n0,APPLE,Sysop\r\n0,BANANA,Sysop\r\n0,CHERRY,Sysop\r\n0,ELDER,Sysop\r\n0,FEIJOA,Sysop\r\n");
  EXPECT_EQ(r.out,
            "SPELSTAK.dat: 5 words from 13 lines (3 not letters A-Z alone, 2 shorter than 5 or longer than 8 letters, "
            "1 excluded, 2 repeated, 0 left out by --limit)\n");
  EXPECT_EQ(disk.locksHeld, 0);
}

TEST_F(WordsTool, BuildLimitPicksTheSameWordsForTheSameSeed) {
  std::string list;
  // Makes 26 different words of six equal letters, all long enough to pass, so that --limit 5 has
  // a real choice to make.
  for (char c = 'A'; c <= 'Z'; ++c) list += std::string(6, c) + "\n";
  disk.Put("list", list);
  ASSERT_EQ(Run({"-f", "one.dat", "build", "list", "--limit", "5", "--seed", "7"}).status, 0);
  ASSERT_EQ(Run({"-f", "two.dat", "build", "list", "--limit", "5", "--seed", "7"}).status, 0);
  // Only the seed differs from the runs before. The check that three.dat differs rests on seeds 7
  // and 8 drawing different words, so a change to how words are drawn could need another seed
  // here.
  ASSERT_EQ(Run({"-f", "three.dat", "build", "list", "--limit", "5", "--seed", "8"}).status, 0);
  EXPECT_EQ(File("one.dat"), File("two.dat"));
  EXPECT_NE(File("one.dat"), File("three.dat"));
  EXPECT_EQ(File("one.dat").substr(0, 5), " 5 \r\n");
  // The count line alone would not prove the file holds five records, so the records are counted
  // by their ends as well.
  EXPECT_EQ(Occurrences(File("one.dat"), ",Sysop\r\n"), 5);
}

// Building over an existing file loses scores and callers' words, such as Jane Doe's CHERRY here.
// The refusal is therefore status 1 with the file untouched, and --force replaces it whole rather
// than merging: only LANTERN is left.
TEST_F(WordsTool, BuildReplacesAFileOnlyWhenForced) {
  disk.Put("list", "lantern\n");
  disk.Put("SPELSTAK.dat", kDemo);
  Result r = Run({"build", "list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "spelstak-words: SPELSTAK.dat: already exists; nothing written (--force replaces it)\n");
  EXPECT_EQ(File("SPELSTAK.dat"), kDemo);
  EXPECT_EQ(Run({"build", "list", "--force"}).status, 0);
  EXPECT_EQ(File("SPELSTAK.dat"), " 1 \r\n0,LANTERN,Sysop\r\n");
}

// Two kinds of refusal are told apart by status. A readable list from which nothing passes is 1; a
// list that is malformed or cannot be opened is 2 and names the list, with the line where there is
// one.
TEST_F(WordsTool, BuildRefusesListsThatAreNoWordLists) {
  // One letter more than the longest word allowed, 253, so it is dropped for its length and leaves
  // the list with nothing that passes.
  const std::string longWord(254, 'A');
  struct Case {
    std::string list;
    int status;
    std::string err;
  };
  for (const Case& c : {
           Case{"", 1, "spelstak-words: SPELSTAK.dat: no word of the lists passes; nothing written\n"},
           Case{"apple\n\nberry\n", 2, "spelstak-words: list:2: a blank line\n"},
           Case{"apple\nbe\0ry\n"s, 2, "spelstak-words: list:2: a NUL byte: not a text file\n"},
           Case{"apple\n" + std::string(1025, 'x') + "\n", 2,
                "spelstak-words: list:2: a line of 1025 bytes: not a list of one word a line\n"},
           Case{longWord + "\n", 1, "spelstak-words: SPELSTAK.dat: no word of the lists passes; nothing written\n"},
       }) {
    // Assigning an empty disk clears the list and any output of the case before, while the
    // fixture's file system goes on working over the same disk object.
    disk = MemDisk();
    disk.Put("list", c.list);
    Result r = Run({"build", "list"});
    EXPECT_EQ(r.status, c.status) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_FALSE(disk.Has("SPELSTAK.dat")) << c.err;
  }
  disk = MemDisk();
  Result missing = Run({"build", "nowhere.txt"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "spelstak-words: cannot open nowhere.txt: No such file or directory\n");
}

// Four words are left out for a capital anywhere in them: AFAIK, ASCII, Boston and mcDonald. The
// accented word is counted as not letters A-Z, so 2 kept, 1 and 4 make the 7 lines. The last part
// of the summary appears with this option; the plain build above prints none.
TEST_F(WordsTool, BuildLowerOnlyLeavesOutNamesAndAcronyms) {
  disk.Put("words", "apple\nAFAIK\nASCII\nBoston\nberry\nmcDonald\ncaf\xe9s\n");
  Result r = Run({"build", "words", "--lower-only"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(File("SPELSTAK.dat"), " 2 \r\n0,APPLE,Sysop\r\n0,BERRY,Sysop\r\n");
  EXPECT_EQ(r.out,
            "SPELSTAK.dat: 2 words from 7 lines (1 not letters A-Z alone, 0 shorter than 5 or longer than 253 letters, "
            "0 excluded, 0 repeated, 0 left out by --limit, 4 with capitals left out by --lower-only)\n");
}

// Of the changes in place, add may start from no file, but the file must appear only if the words
// are accepted. WREN has four letters, so it is refused and nothing is made. Taking a word out of
// a missing file is trouble (status 2), not an empty success.
TEST_F(WordsTool, AddMakesAMissingWordsFileAsBuildWould) {
  Result r = Run({"-f", "new.dat", "add", "robin", "lantern"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(File("new.dat"), " 2 \r\n0,ROBIN,Sysop\r\n0,LANTERN,Sysop\r\n");
  // Takes the file away again, so that the next two runs meet a missing file and not the one just
  // made.
  disk.Erase("new.dat");
  EXPECT_EQ(Run({"-f", "new.dat", "add", "wren"}).status, 1);
  EXPECT_FALSE(disk.Has("new.dat"));
  EXPECT_EQ(Run({"-f", "new.dat", "remove", "robin"}).status, 2);
  EXPECT_FALSE(disk.Has("new.dat"));
}

// A caller is anyone whose name is neither Sysop nor, with --config, the sysop's name in the
// configuration, both compared without regard to case. New words go at the end of the file, so
// newest first is the file read from its last line up.
TEST_F(WordsTool, ListCallersShowsTheCallersWordsNewestFirst) {
  disk.Put("SPELSTAK.dat",
           " 6 \r\n0,APPLE,Sysop\r\n0,BERRY,Jane Doe\r\nU,CHERRY,SYSOP\r\n0,DAMSON,JOHN SMITH\r\n"
           "0,ELDER,Jane Doe\r\n1,FEIJOA,John Smithers\r\n");
  disk.Put("node1.cfg", "x\r\nSPITFIRE\r\nThe Board\r\n  jOHN\r\nSMITH\r\n");
  Result r = Run({"list", "--callers", "--config", "node1.cfg"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "  line  score word    added by\n"
            "     7  1     FEIJOA  John Smithers\n"
            "     6  0     ELDER   Jane Doe\n"
            "     3  0     BERRY   Jane Doe\n");
  // Without the configuration only Sysop is the sysop.
  EXPECT_NE(Run({"list", "--callers"}).out.find("\n     5  0     DAMSON  JOHN SMITH\n     3 "), std::string::npos);
  Result noConfig = Run({"list", "--callers", "--config", "none.cfg"});
  EXPECT_EQ(noConfig.status, 2);
  EXPECT_EQ(noConfig.err, "spelstak-words: cannot open none.cfg: No such file or directory\n");
  EXPECT_EQ(Run({"list", "--config", "node1.cfg"}).err,
            "spelstak-words: --config goes with list --callers (see spelstak-words --help)\n");
}

// Words are put in capitals before they are checked, and so appear in the messages. One bad word
// refuses the whole command: ROBIN is fine, but with WREN beside it neither is added. A repeat
// counts against the file (apple) and within the command (ROBIN, robin).
TEST_F(WordsTool, AddChecksEachWordAsTheDoorChecksACallersWord) {
  const std::string longWord(254, 'Q');
  struct Case {
    std::vector<std::string> words;
    std::string why;
  };
  for (const Case& c : {
           Case{{"ROBIN", "WREN"}, "WREN is shorter than 5 letters"},
           Case{{"ice cream"}, "ICE CREAM holds a blank, \"-\", \"_\", comma or double quote"},
           Case{{"well-known"}, "WELL-KNOWN holds a blank, \"-\", \"_\", comma or double quote"},
           Case{{"snake_case"}, "SNAKE_CASE holds a blank, \"-\", \"_\", comma or double quote"},
           Case{{"one,two"}, "ONE,TWO holds a blank, \"-\", \"_\", comma or double quote"},
           Case{{"\"quoted"}, "\"QUOTED holds a blank, \"-\", \"_\", comma or double quote"},
           Case{{"12345"}, "12345 holds no letter A-Z"},
           Case{{"\xe9\xe9\xe9\xe9\xe9"}, "\xe9\xe9\xe9\xe9\xe9 holds no letter A-Z"},
           Case{{longWord}, longWord + " is longer than 253 letters"},
           Case{{"apple"}, "APPLE is already there"},
           Case{{"ROBIN", "robin"}, "ROBIN is already there"},
       }) {
    // Puts the file back for each case, so that a case which wrongly changed it cannot make the
    // next one fail too.
    disk.Put("SPELSTAK.dat", kDemo);
    std::vector<std::string> args = {"add"};
    args.insert(args.end(), c.words.begin(), c.words.end());
    Result r = Run(args);
    EXPECT_EQ(r.status, 1) << c.why;
    EXPECT_EQ(r.err, "spelstak-words: SPELSTAK.dat: " + c.why + "; nothing changed\n");
    EXPECT_EQ(File("SPELSTAK.dat"), kDemo);
  }
  // The words that just pass: ABC12 has five characters and at least one letter, which is enough
  // here though build would drop it for its digits, and the last word is exactly the 253 letters
  // allowed.
  Result r = Run({"add", "robin", "ABC12", std::string(253, 'Z')});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "SPELSTAK.dat: 3 words added\n");
  EXPECT_EQ(File("SPELSTAK.dat"),
            " 6 \r\n0,APPLE,Sysop\r\nU,BERRY,Sysop\r\n1,CHERRY,Jane Doe\r\n0,ROBIN,Sysop\r\n"
            "0,ABC12,Sysop\r\n0," +
                std::string(253, 'Z') + ",Sysop\r\n");
}

// BERRY stands in the file twice, with different scores and authors, and each command must change
// both records. The author "Doe, J" holds a comma, so its quotes have to survive every rewrite or
// the record would gain a field.
TEST_F(WordsTool, RemoveHoldAndReleaseChangeEveryRecordOfTheWord) {
  disk.Put("SPELSTAK.dat", " 4 \r\n0,APPLE,Sysop\r\n-1,BERRY,Sysop\r\n 1,CHERRY,Jane Doe\r\n 2,BERRY,\"Doe, J\"\r\n");
  EXPECT_EQ(Run({"hold", "berry"}).status, 0);
  // The door's own rewrite: a score read back loses its leading blank.
  EXPECT_EQ(File("SPELSTAK.dat"),
            " 4 \r\n0,APPLE,Sysop\r\nU,BERRY,Sysop\r\n1,CHERRY,Jane Doe\r\nU,BERRY,\"Doe, J\"\r\n");
  // Release sets the score to 0 whatever it was: BERRY was held back (U), while CHERRY was solved
  // (1) and can now be dealt again.
  EXPECT_EQ(Run({"release", "BERRY", "cherry"}).status, 0);
  EXPECT_EQ(File("SPELSTAK.dat"),
            " 4 \r\n0,APPLE,Sysop\r\n0,BERRY,Sysop\r\n0,CHERRY,Jane Doe\r\n0,BERRY,\"Doe, J\"\r\n");
  // The message counts the words asked for, not the records: one word is removed, but two records
  // go and the count line drops from 4 to 2.
  Result r = Run({"remove", "berry"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "SPELSTAK.dat: 1 word removed\n");
  EXPECT_EQ(File("SPELSTAK.dat"), " 2 \r\n0,APPLE,Sysop\r\n0,CHERRY,Jane Doe\r\n");

  const std::string before = File("SPELSTAK.dat");
  // APPLE is there and MELON is not, and MELON comes second. All the words must be found before
  // the file is written, or APPLE would already be gone or held when the command is refused.
  for (const char* command : {"remove", "hold", "release"}) {
    Result missing = Run({command, "apple", "MELON"});
    EXPECT_EQ(missing.status, 1) << command;
    EXPECT_EQ(missing.err, "spelstak-words: SPELSTAK.dat: MELON is not there; nothing changed\n");
    EXPECT_EQ(File("SPELSTAK.dat"), before) << command;
  }
}

// A change writes the whole file again from the records it read, so a file it can't fully account
// for would lose data in the rewrite. It is status 2, trouble with the file, not 1, and the
// message sends the sysop to check for the full list.
TEST_F(WordsTool, ChangesRefuseAFileTheyCouldNotRewriteWhole) {
  struct Case {
    std::string file;
    std::string why;
  };
  for (const Case& c : {
           Case{" 5 \r\n0,APPLE,Sysop\r\n", "the count says 5 but the file holds 1 record"},
           Case{" 1 \r\n0,APPLE,Sysop\r\n0,BERRY,Sysop\r\n", "the count says 1 but the file holds 2 records"},
           Case{"APPLE\r\nBERRY\r\n", "the first line holds no count (a plain list of words?)"},
           Case{"", "the file is empty: no count line"},
           Case{" 1 \r\n0,APPLE,Sysop\r\n0,BERRY\r\n", "line 3 holds an incomplete record"},
           Case{" 1.5 \r\n0,APPLE,Sysop\r\n", "the count 1.5 is not a whole number"},
           Case{" 1 \r\n0,AP\0PLE,Sysop\r\n"s, "line 2 holds a NUL byte: not a text file"},
       }) {
    disk.Put("SPELSTAK.dat", c.file);
    Result r = Run({"add", "ROBIN"});
    EXPECT_EQ(r.status, 2) << c.why;
    EXPECT_EQ(r.err, "spelstak-words: SPELSTAK.dat: " + c.why +
                         "; nothing changed (spelstak-words check lists the problems)\n");
    EXPECT_EQ(File("SPELSTAK.dat"), c.file);
  }
  disk = MemDisk();
  Result missing = Run({"-f", "data/SPELSTAK.dat", "hold", "APPLE"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "spelstak-words: cannot open data/SPELSTAK.dat: No such file or directory\n");
  EXPECT_FALSE(disk.Has("data/SPELSTAK.dat"));
}

// The wait is measured on the fake clock, so the test takes no real seconds. It covers both ways
// of writing, a change in place and a forced build, and both limits: 10 seconds by default and the
// 3 given by --wait.
TEST_F(WordsTool, ALockHeldTooLongIsABoundedWaitThenAnError) {
  disk.lockHeldElsewhere = true;
  disk.Put("data/SPELSTAK.dat", kDemo);
  disk.Put("list", "lantern\n");
  const double start = clock.now;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-f", "data/SPELSTAK.dat", "add", "ROBIN"},
        {"-f", "data/SPELSTAK.dat", "build", "list", "--force", "--wait", "3"}}) {
    // Both runs share one clock, so it is set back to measure each wait from the same point.
    clock.now = start;
    Result r = Run(args);
    EXPECT_EQ(r.status, 2);
    const std::string seconds = args.back() == "3" ? "3" : "10";
    EXPECT_EQ(r.err,
              "spelstak-words: data/SPELSTAK.dat: the lock data/SPELSTAK.LCK stayed held by another process for " +
                  seconds + " seconds; nothing changed\n");
    // The tolerance leaves room for the tool to look at the lock at intervals and so stop slightly
    // past its limit.
    EXPECT_NEAR(clock.now - start, std::stod(seconds), 0.1);
    EXPECT_EQ(File("data/SPELSTAK.dat"), kDemo);
  }
}

// Had the tool read the file before it got the lock, it would write back APPLE, BERRY and CHERRY
// and lose the NOTEBOOK added meanwhile. The expected file has two records, NOTEBOOK and ROBIN,
// which only a read under the lock can give.
TEST_F(WordsTool, AChangeReadsTheFileOnlyOnceItHoldsTheLock) {
  disk.Put("SPELSTAK.dat", kDemo);
  // A door holds the lock and adds a caller's word before letting go.
  disk.heldByAnotherNode["SPELSTAK.LCK"] = [&] { disk.Put("SPELSTAK.dat", " 1 \r\n0,NOTEBOOK,Jane Doe\r\n"); };
  Result r = Run({"add", "ROBIN"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(disk.lockWaits, 1);
  EXPECT_EQ(File("SPELSTAK.dat"), " 2 \r\n0,NOTEBOOK,Jane Doe\r\n0,ROBIN,Sysop\r\n");
  EXPECT_EQ(disk.locksHeld, 0);
}

// The new text goes to a temporary file first, so a full disk strikes there and not in the words
// file. The error names both: FailOn puts the words file in front because the failed path is
// another one.
TEST_F(WordsTool, AFailedRewriteLeavesTheFileAsItWas) {
  disk.failKind = "write";  // the disk fills up under the rewrite's temporary
  disk.failAt = 1;
  disk.failErrno = ENOSPC;
  disk.Put("SPELSTAK.dat", kDemo);
  Result r = Run({"add", "ROBIN"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "spelstak-words: SPELSTAK.dat: cannot write SPELSTAK.dat.tmp4242: No space left on device\n");
  // Comparing the whole disk, not just the words file, also proves that the half-written temporary
  // was removed.
  EXPECT_EQ(disk.Files(), (std::map<std::string, std::string>{{"SPELSTAK.dat", kDemo}}));
  EXPECT_EQ(disk.locksHeld, 0);
}

TEST_F(WordsTool, CheckReportsEveryProblemWithItsLine) {
  disk.Put("SPELSTAK.dat",
           " 9 \r\n"
           "0,APPLE,Sysop\r\n"
           "U,BERRY,Sysop\r\n"
           " 1,CHERRY,Jane Doe\r\n"
           "0,,Sysop\r\n"
           "0,.....,Sysop\r\n"
           "0,12345,Sysop\r\n"
           "x,apple,Sysop\r\n"
           "0,APPLE,Sysop\r\n"
           "0,DAMSON\r\n"
           "Sysop\r\n"
           "0,ELDER,Sysop,0,FEIJOA,Sysop\r\n"
           "0,GRAPE\r\n");
  Result r = Run({"check"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "SPELSTAK.dat:12: records past the count (it says 9, the file holds 11): the door stops with error 62\n"
            "SPELSTAK.dat:13: an incomplete record at the end (2 of its 3 fields): the door stops with error 62\n"
            "SPELSTAK.dat:10: a record spread over lines 10 to 11\n"
            "SPELSTAK.dat:12: more than one record on the line\n"
            "SPELSTAK.dat:3: note: BERRY is held back (score U): never dealt\n"
            "SPELSTAK.dat:4: note: CHERRY is solved (score 1): never dealt again\n"
            "SPELSTAK.dat:5: an empty word: never dealt\n"
            "SPELSTAK.dat:6: ..... has no letter to guess: never dealt\n"
            "SPELSTAK.dat:7: 12345 has no letter A-Z: no guess can reveal it\n"
            "SPELSTAK.dat:8: the score \"x\" is neither a number nor U: read as 0, so the word is dealt\n"
            "SPELSTAK.dat:8: apple has small letters: no guess or answer can match them\n"
            "SPELSTAK.dat:9: APPLE stands on line 2 too: dealt once a game, score changes go to its last line\n"
            "SPELSTAK.dat: 11 records, 10 problems\n");
  EXPECT_EQ(r.err, "");
}

// Notes alone leave the status at 0, as for kDemo; one problem makes it 1. In the case with " 2 5"
// the fields are read on across line ends: 5, 0 and APPLE become a record whose word is 0, and
// Sysop is left over as 1 field of 3.
TEST_F(WordsTool, CheckTellsACleanFileFromOneTheDoorCannotReadOrDeal) {
  struct Case {
    std::string file;
    int status;
    std::string out;
  };
  for (const Case& c : {
           Case{kDemo, 0,
                "SPELSTAK.dat:3: note: BERRY is held back (score U): never dealt\n"
                "SPELSTAK.dat:4: note: CHERRY is solved (score 1): never dealt again\n"
                "SPELSTAK.dat: 3 records, 0 problems\n"},
           Case{" 0 \r\n", 1,
                "SPELSTAK.dat:1: no word can be dealt: callers are turned away from the game\n"
                "SPELSTAK.dat: 0 records, 1 problem\n"},
           Case{"APPLE\r\nBERRY\r\nCHERRY\r\nDAMSON\r\n", 1,
                "SPELSTAK.dat:1: the first line holds no count (a plain list of words?): the door stops with "
                "error 62\nSPELSTAK.dat: no records read, 1 problem\n"},
           // The fields after the count on its line shift every field behind them.
           Case{" 2 5\r\n0,APPLE,Sysop\r\n", 1,
                "SPELSTAK.dat:1: the count line holds more than the count\n"
                "SPELSTAK.dat:1: the count says 2 but the file holds 1 record: the door stops with error 62\n"
                "SPELSTAK.dat:2: an incomplete record at the end (1 of its 3 fields): the door stops with error 62\n"
                "SPELSTAK.dat:1: a record spread over lines 1 to 2\n"
                "SPELSTAK.dat:1: 0 has no letter A-Z: no guess can reveal it\n"
                "SPELSTAK.dat: 1 record, 5 problems\n"},
       }) {
    disk.Put("SPELSTAK.dat", c.file);
    Result r = Run({"check"});
    EXPECT_EQ(r.status, c.status) << c.file;
    EXPECT_EQ(r.out, c.out);
  }
  // The literal is split because E is a hex digit and would otherwise be read as part of the \x7f
  // escape. The length of 7 is given because the text holds NUL bytes, at which a plain literal
  // would end.
  disk.Put("SPELSTAK.dat", std::string("\x7f"
                                       "ELF\0\0\1",
                                       7));
  // A file that is no text can't be reported on line by line, so it is an error on the error
  // output with status 2, not a problem in the report with status 1.
  Result binary = Run({"check"});
  EXPECT_EQ(binary.status, 2);
  EXPECT_EQ(binary.err, "spelstak-words: SPELSTAK.dat: line 1 holds a NUL byte: not a text file\n");
  Result missing = Run({"-f", "none.dat", "check"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "spelstak-words: cannot open none.dat: No such file or directory\n");
}

TEST_F(WordsTool, ListAndStatsShowTheRecordsTheDoorReads) {
  disk.Put("SPELSTAK.dat", " 4 \r\n0,APPLE,Sysop\r\nU,BLACKBERRY,Sysop\r\n 1,FIG,Jane Doe\r\n\r\n-1,CHERRY,Sysop\r\n");
  Result list = Run({"list"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out,
            "  line  score word        added by\n"
            "     2  0     APPLE       Sysop\n"
            "     3  U     BLACKBERRY  Sysop\n"
            "     4  1     FIG         Jane Doe\n"
            "     6  -1    CHERRY      Sysop\n");
  EXPECT_EQ(Run({"list", "--held"}).out,
            "  line  score word        added by\n"
            "     3  U     BLACKBERRY  Sysop\n");
  // A score of 0 or below can be dealt, so APPLE (0) and CHERRY (-1) make 2; BLACKBERRY is held
  // back and FIG is solved. Lengths that no word has, such as 4 and 7, get no row.
  Result stats = Run({"stats"});
  EXPECT_EQ(stats.status, 0);
  EXPECT_EQ(stats.out,
            "SPELSTAK.dat: 4 words\n"
            "  can be dealt              2\n"
            "  held back                 1\n"
            "  solved                    1\n"
            "  no letter to guess        0\n"
            "  added by callers          1\n"
            "  lengths from 3 to 10:\n"
            "      3 letters        1\n"
            "      5 letters        1\n"
            "      6 letters        1\n"
            "     10 letters        1\n");
  disk.Put("SPELSTAK.dat", " 1 \r\n0,APPLE,Sysop\r\n");
  // The first 21 characters are exactly the first line with its line end, so this proves the
  // singular "word".
  EXPECT_EQ(Run({"stats"}).out.substr(0, 21), "SPELSTAK.dat: 1 word\n");
  disk.Put("SPELSTAK.dat", " 7 \r\n0,APPLE,Sysop\r\n");
  // Reading commands refuse a damaged file as well, but the message doesn't say "nothing changed",
  // since list changes nothing anyway.
  Result damaged = Run({"list"});
  EXPECT_EQ(damaged.status, 2);
  EXPECT_EQ(damaged.err, "spelstak-words: SPELSTAK.dat: the count says 7 but the file holds 1 record\n");
}

// Mistakes are found before any file is touched, and each ends in the same pointer to --help. The
// cases cover the scan itself (no command, unknown names, a missing value), options that don't fit
// the command, and values out of range. A --min of 9 and a --max of 6 are each valid and fail only
// when compared.
TEST_F(WordsTool, CommandLineMistakesAreOneLineAndStatusTwo) {
  disk.Put("SPELSTAK.dat", kDemo);
  struct Case {
    std::vector<std::string> args;
    std::string problem;
  };
  for (const Case& c : {
           Case{{}, "no command given"},
           Case{{"frob"}, "unknown command \"frob\""},
           Case{{"list", "--frob"}, "unknown option --frob"},
           Case{{"list", "--force"}, "--force does not go with list"},
           Case{{"check", "--wait", "5"}, "--wait does not go with check"},
           Case{{"add", "--held", "ROBIN"}, "--held does not go with add"},
           Case{{"build", "list", "--max", "254"}, "--max takes a whole number from 1 to 253, not \"254\""},
           Case{{"build", "list", "--min", "x"}, "--min takes a whole number from 1 to 253, not \"x\""},
           Case{{"build", "list", "--min", "9", "--max", "6"}, "--min is more than --max"},
           Case{{"build", "list", "--limit"}, "--limit needs a value"},
           Case{{"build"}, "build needs at least one word list"},
           Case{{"hold"}, "hold needs at least one word"},
           Case{{"stats", "APPLE"}, "stats takes no word: \"APPLE\""},
           Case{{"-f"}, "-f needs a value"},
       }) {
    Result r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.problem;
    EXPECT_EQ(r.err, "spelstak-words: " + c.problem + " (see spelstak-words --help)\n");
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(File("SPELSTAK.dat"), kDemo);
  // With --version or --help the scan doesn't ask for a command, so these runs give no "no command
  // given".
  EXPECT_EQ(Run({"--version"}).out, "spelstak-words (Spellstake) Ver. 3.0\n");
  Result help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // help begins with this text.
  EXPECT_EQ(help.out.rfind("Usage: spelstak-words [-f FILE] COMMAND", 0), 0u);
  // After "--" a word that looks like an option is a word.
  EXPECT_EQ(
      Run({"add", "--", "-dash-"}).err,
      "spelstak-words: SPELSTAK.dat: -DASH- holds a blank, \"-\", \"_\", comma or double quote; nothing changed\n");
}

// Every input is read with a bound that fits it: a word list of at most
// 64 MB, a words file of at most what the door reads; a device or a FIFO
// (nothing opened, so nothing blocks) is refused at once, one line, status 2.
TEST_F(WordsTool, InputsOfTheWrongKindOrSizeAreOneLineAndStatusTwo) {
  // This test needs real files, because the fake disk has no devices, FIFOs or directories. The
  // clock and the random source are still the fixture's.
  TempDir dir;
  auto fs = NewPosixFileSystem();
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "words.txt", "apple\n").Succeeded());
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "big.txt", "").Succeeded());
  std::filesystem::resize_file(dir / "big.txt", 64 * 1024 * 1024 + 1);  // sparse: no disk taken
  // Nobody ever writes to this FIFO, so a tool that opened it to read in the ordinary way would
  // hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // The FIFO is tried in each role a file can have: the exclude list, the file build would make,
  // and the words file of add. A directory gives the system's own reason, not the "regular file"
  // one.
  const struct {
    std::vector<std::string> args;
    std::string problem;
  } cases[] = {
      {{"build", "/dev/zero"}, "cannot read /dev/zero: not a regular file"},
      {{"build", dir / "big.txt"}, "cannot read " + dir / "big.txt" + ": larger than 64 MB"},
      {{"build", dir / "words.txt", "--exclude", dir / "fifo"}, "cannot read " + dir / "fifo" + ": not a regular file"},
      {{"-f", dir / "fifo", "build", dir / "words.txt"}, "cannot read " + dir / "fifo" + ": not a regular file"},
      {{"-f", "/dev/zero", "check"}, "cannot read /dev/zero: not a regular file"},
      {{"-f", dir / "fifo", "add", "PLUM"}, "cannot read " + dir / "fifo" + ": not a regular file"},
      {{"-f", dir.path(), "list"}, "cannot read " + dir.path() + ": Is a directory"},
  };
  for (const auto& c : cases) {
    Result r = RunOn(*fs, c.args);
    EXPECT_EQ(r.status, 2) << c.problem;
    EXPECT_EQ(r.err, "spelstak-words: " + c.problem + "\n");
  }
  // A rewrite that replaced the path would have put an ordinary file where the FIFO was, so its
  // kind is checked after the runs that could write to it.
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo"));
}

// A file system whose every read runs out of memory.
class OutOfMemoryFileSystem : public FileSystemWrapper {
 public:
  using FileSystemWrapper::FileSystemWrapper;
  // ReadToolFileWithin catches nothing, so the exception travels up to the tool's Run function,
  // which has to turn it into an exit status.
  Status ReadWhole(const std::string&, std::string*) override { throw std::bad_alloc(); }
};

TEST_F(WordsTool, AnAllocationFailureIsOneLineAndStatusTwo) {
  disk.Put("SPELSTAK.dat", kDemo);
  OutOfMemoryFileSystem fs(files);
  // If the exception got out of the tool, it would leave RunOn before a Result was returned and
  // the test would fail here.
  Result r = RunOn(fs, {"list"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "spelstak-words: out of memory\n");
  EXPECT_EQ(File("SPELSTAK.dat"), kDemo);
}

}  // namespace
}  // namespace spelstak
