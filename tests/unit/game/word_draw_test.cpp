// Which records may be dealt, the different-letter count, and the draw:
// never a held-back word, never a word twice, and never a hang when fewer
// words can be dealt than were asked for.
#include "game/word_draw.h"

#include <gtest/gtest.h>

#include <set>

#include "support/test_call.h"

namespace spelstak {
namespace {

TEST(WordDraw, WhichRecordsAreDealt) {
  struct Case { const char* score; const char* word; bool dealt; };
  for (const Case& c : {Case{"1", "APPLE", false}, Case{" 1", "APPLE", false}, Case{"01", "APPLE", false},
                        Case{"1.0", "APPLE", false}, Case{"U", "APPLE", false}, Case{"0", "APPLE", true},
                        Case{" 0", "APPLE", true}, Case{"2", "APPLE", true}, Case{"-1", "APPLE", true},
                        Case{"", "APPLE", true}, Case{"u", "APPLE", true}, Case{"0", "", false},
                        Case{"0", ".....", false}, Case{"0", "A....", true}}) {
    EXPECT_EQ(IsDealable(WordRecord{c.score, c.word, "X"}), c.dealt) << '"' << c.score << "\" " << c.word;
  }
}

TEST(WordDraw, DifferentLettersAndTheFirstMask) {
  EXPECT_EQ(CountDifferentLetters("AAAAA"), 1);
  EXPECT_EQ(CountDifferentLetters("BANANA"), 3);
  EXPECT_EQ(CountDifferentLetters("A.B.A"), 2);
  EXPECT_EQ(CountDifferentLetters("....."), 0);
  EXPECT_EQ(CountDifferentLetters("ABC12"), 5);
  EXPECT_EQ(CountDifferentLetters("Aa\xe9\xe9"), 3);
  WordInPlay w = StartWord("BANANA");
  EXPECT_EQ(w.mask, "......");
  EXPECT_EQ(w.length, 6);
  EXPECT_EQ(w.differentLeft, 3);
  EXPECT_EQ(std::string(w.usedBoard.begin(), w.usedBoard.end()), std::string(26, '_'));
  EXPECT_EQ(std::string(w.availableBoard.begin(), w.availableBoard.end()), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_FALSE(w.betActive);
  EXPECT_EQ(w.sideBet, 0);
}

WordList ListOf(const std::vector<WordRecord>& records) {
  WordList list;
  list.records.push_back({});
  for (const WordRecord& r : records) list.records.push_back(r);
  list.count = static_cast<int>(records.size());
  list.taken.assign(list.records.size(), false);
  return list;
}

TEST(WordDraw, DealsOnlyDealableWordsAndEachOnce) {
  TestCall t;
  t.call.game.wordList = ListOf({{"1", "SOLVED", ""}, {"0", "ALPHA", ""}, {"U", "HELD", ""}, {"0", "BRAVO", ""},
                                 {"0", "", ""}, {"-1", "ALPHA", ""}, {"0", "CHARLIE", ""}});
  EXPECT_EQ(DealableSlots(t.call.game.wordList), (std::vector<int>{2, 4, 7}));
  t.machine.random.values = {0.99, 0.0, 0.5};
  std::vector<std::string> words = DrawWords(t.call, 3);
  EXPECT_EQ(words, (std::vector<std::string>{"CHARLIE", "ALPHA", "BRAVO"}));
  ASSERT_EQ(t.machine.random.seeds.size(), 1u);
  EXPECT_EQ(t.machine.random.seeds[0], t.machine.clock.now);
  // Asked for more than can be dealt: the draw stops, with no word twice.
  t.machine.random.values = {0.0};
  words = DrawWords(t.call, 10);
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 3u);
}

TEST(WordDraw, EachDealableWordCanComeFirst) {
  TestCall t;
  t.call.game.wordList = ListOf({{"0", "ALPHA", ""}, {"1", "SOLVED", ""}, {"0", "BRAVO", ""}});
  std::set<std::string> first;
  for (double u : {0.0, 0.49, 0.5, 0.999999}) {
    t.machine.random.values = {u};
    t.machine.random.next = 0;
    first.insert(DrawWords(t.call, 1).at(0));
  }
  EXPECT_EQ(first, (std::set<std::string>{"ALPHA", "BRAVO"}));
}

}  // namespace
}  // namespace spelstak
