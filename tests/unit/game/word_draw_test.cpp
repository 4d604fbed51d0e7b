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
  struct Case {
    const char* score;
    const char* word;
    bool dealt;
  };
  for (const Case& c :
       {Case{"1", "APPLE", false}, Case{" 1", "APPLE", false}, Case{"01", "APPLE", false}, Case{"1.0", "APPLE", false},
        Case{"U", "APPLE", false}, Case{"0", "APPLE", true}, Case{" 0", "APPLE", true}, Case{"2", "APPLE", true},
        Case{"-1", "APPLE", true}, Case{"", "APPLE", true}, Case{"u", "APPLE", true}, Case{"0", "", false},
        Case{"0", ".....", false}, Case{"0", "A....", true}}) {
    EXPECT_EQ(IsDealable(c.score, c.word), c.dealt) << '"' << c.score << "\" " << c.word;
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
  for (const WordRecord& r : records) list.Add(r.score, r.word, r.addedBy);
  return list;
}

// Many lines over few words, so words repeat and collide in the table the
// dealable slots are found with: each word counts once, at its first line
// that may be dealt, as a plain set of the words seen finds it.
TEST(WordDraw, RepeatedWordsCountOnceAtTheirFirstDealableLine) {
  WordList list;
  for (int i = 0; i < 3000; ++i) {
    std::string word(static_cast<size_t>(1 + i % 7), static_cast<char>('A' + (i * 7919) % 23));
    list.Add(i % 5 == 0 ? "1" : "0", word, "");
  }
  std::vector<int> expected;
  std::set<std::string> seen;
  for (int i = 1; i <= list.count; ++i) {
    if (list.Score(i) != "1" && seen.insert(std::string(list.Word(i))).second) expected.push_back(i);
  }
  EXPECT_EQ(DealableSlots(list), expected);
  EXPECT_EQ(expected.size(), 7u * 23u);
}

TEST(WordDraw, DealsOnlyDealableWordsAndEachOnce) {
  TestCall t;
  t.call.game.wordList = ListOf({{"1", "SOLVED", ""},
                                 {"0", "ALPHA", ""},
                                 {"U", "HELD", ""},
                                 {"0", "BRAVO", ""},
                                 {"0", "", ""},
                                 {"-1", "ALPHA", ""},
                                 {"0", "CHARLIE", ""}});
  EXPECT_EQ(DealableSlots(t.call.game.wordList), (std::vector<int>{2, 4, 7}));
  EXPECT_TRUE(AnyDealable(t.call.game.wordList));
  EXPECT_FALSE(AnyDealable(ListOf({{"1", "SOLVED", ""}, {"U", "HELD", ""}, {"0", "", ""}, {"0", "...", ""}})));
  EXPECT_FALSE(AnyDealable(ListOf({})));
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
