// The words file: reading (fields across line ends, a count past the end),
// the bytes a rewrite leaves, score changes and added words on the file as
// another node left it, under the data directory's lock.
#include "game/word_list.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "door/door_error.h"
#include "support/raised.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

class WordListTest : public ::testing::Test {
 protected:
  void SetFile(const std::string& text) { t.machine.disk.Put("SPELSTAK.dat", text); }
  std::string File() { return t.machine.disk.File("SPELSTAK.dat"); }
  int ErrorOnLoad() {
    return RaisedErrorNumber([&] { LoadWordList(t.call); });
  }
  TestCall t;
};

TEST_F(WordListTest, ReadsFieldsAcrossLineEnds) {
  SetFile(" 3 \r\n0,NOTEBOOK,JOHN SMITH\r\n 1,APPLE\r\nJANE DOE\r\nU,HELD,\"X\"\r\n");
  LoadWordList(t.call);
  const WordList& list = t.call.game.wordList;
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.Word(1), "NOTEBOOK");
  EXPECT_EQ(list.Score(2), "1");
  EXPECT_EQ(list.AddedBy(2), "JANE DOE");
  EXPECT_EQ(list.AddedBy(3), "X");
}

TEST_F(WordListTest, BadFilesGoToTheTrap) {
  EXPECT_EQ(ErrorOnLoad(), kErrFileNotFound);
  SetFile(" 3 \r\n0,ONE,A\r\n0,TWO,B\r\n");
  EXPECT_EQ(ErrorOnLoad(), kErrPastEndOfFile);
  SetFile("");
  EXPECT_EQ(ErrorOnLoad(), kErrPastEndOfFile);
  SetFile(" 1000000000 \r\n0,ONE,A\r\n");
  EXPECT_EQ(ErrorOnLoad(), kErrPastEndOfFile);
  SetFile(" 0 \r\n");
  EXPECT_EQ(ErrorOnLoad(), 0);
  EXPECT_EQ(t.call.game.wordList.count, 0);
  // Records after the count would be lost at the next rewrite.
  for (const char* damaged : {" 1 \r\n0,ONE,A\r\n0,TWO,B\r\n", " 0 \r\n0,ONE,A\r\n", "-3\r\n0,ONE,A\r\n"}) {
    SetFile(damaged);
    EXPECT_EQ(ErrorOnLoad(), kErrPastEndOfFile) << damaged;
  }
}

// Another node's game (or a hand edit) left a count short of the records: a
// change stops with error 62 and leaves every record in the file.
TEST_F(WordListTest, AShortCountIsNeverRewritten) {
  SetFile(" 2 \r\n0,ONE,A\r\n0,TWO,B\r\n");
  LoadWordList(t.call);
  const std::string damaged = " 1 \r\n0,ONE,A\r\n0,TWO,B\r\n";
  SetFile(damaged);
  EXPECT_DOOR_ERROR(AppendWord(t.call, "THREE", "Jane Doe"), kErrPastEndOfFile);
  EXPECT_EQ(File(), damaged);
  EXPECT_EQ(t.machine.disk.locksHeld, 0);
}

// A hand-edited added-by of blanks only ends its line: a rewrite keeps it
// quoted, so the next record still reads.
TEST_F(WordListTest, ABlankAddedByIsWrittenBackSoItReadsBack) {
  SetFile(" 2 \r\n0,APPLE,\"   \"\r\n0,MELON,B\r\n");
  LoadWordList(t.call);
  AdjustWordScore(t.call, "MELON", +1);
  EXPECT_EQ(File(), " 2 \r\n0,APPLE,\"   \"\r\n 1,MELON,B\r\n");
  EXPECT_EQ(ErrorOnLoad(), 0);
  EXPECT_EQ(t.call.game.wordList.AddedBy(1), "   ");
  EXPECT_EQ(t.call.game.wordList.Word(2), "MELON");
}

TEST_F(WordListTest, ScoreChangesRewriteTheLastRecordOfTheWord) {
  SetFile(" 3 \r\n0,APPLE,A\r\n0,PEAR,B\r\n-1,APPLE,C\r\n");
  LoadWordList(t.call);
  AdjustWordScore(t.call, "PEAR", +1);
  AdjustWordScore(t.call, "APPLE", +1);
  // A score is written as its number text; read back, its leading blank is
  // skipped like any field's, so the next rewrite leaves it without one.
  EXPECT_EQ(File(), " 3 \r\n0,APPLE,A\r\n1,PEAR,B\r\n 0,APPLE,C\r\n");
  AdjustWordScore(t.call, "PEAR", -1);
  AdjustWordScore(t.call, "PEAR", -1);
  AdjustWordScore(t.call, "MISSING", -1);
  EXPECT_EQ(File(), " 3 \r\n0,APPLE,A\r\n-1,PEAR,B\r\n0,APPLE,C\r\n");
  EXPECT_EQ(t.machine.disk.locksTaken, 5);
  EXPECT_EQ(t.machine.disk.locksHeld, 0);
}

// A list of several 64 KB pieces is written back whole, record for record.
TEST_F(WordListTest, ALargeListIsRewrittenWhole) {
  std::string records;
  for (int i = 0; i < 5000; ++i)
    records += "0,WORD" + std::to_string(i) + ",Caller Number " + std::to_string(i) + "\r\n";
  SetFile(" 5001 \r\n" + records + "0,LAST,X\r\n");
  LoadWordList(t.call);
  AdjustWordScore(t.call, "LAST", +1);
  EXPECT_TRUE(File() == " 5001 \r\n" + records + " 1,LAST,X\r\n");
  EXPECT_EQ(t.call.game.wordList.Word(5000), "WORD4999");
}

TEST_F(WordListTest, ChangesKeepWhatOtherNodesWrote) {
  SetFile(" 1 \r\n0,APPLE,A\r\n");
  LoadWordList(t.call);
  // Two other nodes add words after this game loaded the list.
  SetFile(" 3 \r\n0,APPLE,A\r\n0,MELON,B\r\n0,GRAPE,C\r\n");
  AdjustWordScore(t.call, "GRAPE", +1);
  AppendWord(t.call, "NOTEBOOK", "Jane Doe");
  EXPECT_EQ(File(), " 4 \r\n0,APPLE,A\r\n0,MELON,B\r\n1,GRAPE,C\r\n0,NOTEBOOK,Jane Doe\r\n");
  EXPECT_EQ(t.call.game.wordList.count, 4);
}

// The sysop holds a word (score "U") while a game has it dealt: the miss
// paid to be seen and the solve leave the hold in place; only a number moves.
TEST_F(WordListTest, AHeldWordStaysHeldWhateverTheGameDoes) {
  SetFile(" 2 \r\n0,APPLE,A\r\n0,MELON,B\r\n");
  LoadWordList(t.call);
  SetFile(" 2 \r\nU,APPLE,A\r\n\"U\",MELON,B\r\n");
  AdjustWordScore(t.call, "APPLE", -1);
  AdjustWordScore(t.call, "MELON", +1);
  EXPECT_EQ(File(), " 2 \r\nU,APPLE,A\r\nU,MELON,B\r\n");
  SetFile(" 2 \r\nU2,APPLE,A\r\n0,MELON,B\r\n");
  AdjustWordScore(t.call, "APPLE", +1);
  EXPECT_EQ(File(), " 2 \r\n 1,APPLE,A\r\n0,MELON,B\r\n");
}

TEST_F(WordListTest, FieldsThatWouldShiftTheRecordsAreQuoted) {
  SetFile(" 1 \r\n0,APPLE,A\r\n");
  LoadWordList(t.call);
  AppendWord(t.call, "MELON", "Smith, John");
  AppendWord(t.call, "GRAPE", "");
  AdjustWordScore(t.call, "APPLE", +1);  // re-read and rewritten once more
  EXPECT_EQ(File(), " 3 \r\n 1,APPLE,A\r\n0,MELON,\"Smith, John\"\r\n0,GRAPE,\"\"\r\n");
  EXPECT_EQ(t.call.game.wordList.AddedBy(2), "Smith, John");
  EXPECT_EQ(t.call.game.wordList.AddedBy(3), "");
}

// Records, at every read and rewrite of the words file, whether the data
// directory's lock was held; fails rewrites with ENOSPC on demand.
class WatchedFiles : public FileSystemWrapper {
 public:
  WatchedFiles(FileSystem& files, const MemDisk& disk) : FileSystemWrapper(files), disk_(disk) {}
  Status ReadWhole(const std::string& p, std::string* c) override {
    lockedAtEachStep.push_back(disk_.locksHeld);
    return FileSystemWrapper::ReadWhole(p, c);
  }
  Status ReplaceAtomically(const std::string& p, const std::string& c) override {
    lockedAtEachStep.push_back(disk_.locksHeld);
    if (diskFull) return Status::Error(ENOSPC, "write", p);
    return FileSystemWrapper::ReplaceAtomically(p, c);
  }
  std::vector<int> lockedAtEachStep;
  bool diskFull = false;

 private:
  const MemDisk& disk_;
};

TEST(WordListLock, EveryRereadAndRewriteHoldsTheLock) {
  FakeMachine m;
  WatchedFiles files(m.files, m.disk);
  Platform platform{m.console, m.serial, m.clock, m.random, files};
  Call call(platform);
  call.files.wordsFile = "SPELSTAK.dat";
  m.disk.Put("SPELSTAK.dat", " 1 \r\n0,APPLE,A\r\n");
  LoadWordList(call);
  AdjustWordScore(call, "APPLE", +1);
  AppendWord(call, "MELON", "B");
  EXPECT_EQ(files.lockedAtEachStep, (std::vector<int>{0, 1, 1, 1, 1}));
  // A full disk: the error goes to the trap, the lock is given back, the file is whole.
  files.diskFull = true;
  EXPECT_DOOR_ERROR(AppendWord(call, "GRAPE", "C"), kErrDiskFull);
  EXPECT_EQ(m.disk.locksHeld, 0);
  EXPECT_EQ(m.disk.File("SPELSTAK.dat"), " 2 \r\n1,APPLE,A\r\n0,MELON,B\r\n");
}

}  // namespace
}  // namespace spelstak
