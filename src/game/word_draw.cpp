#include "game/word_draw.h"

#include <cmath>
#include <functional>

#include "text/numeric_value.h"

namespace spelstak {

namespace {

// The words of a list seen so far, as slots in an open-addressed table of at
// least twice the list's size: a few bytes a record, no text copied.
class WordSet {
 public:
  explicit WordSet(const WordList& list) : list_(list) {
    size_t size = 16;
    while (size < 2 * static_cast<size_t>(list.count)) size *= 2;
    table_.assign(size, 0);
  }
  // True when no slot inserted before holds the same word as `slot`.
  bool Insert(int slot) {
    const std::string_view word = list_.Word(slot);
    size_t mask = table_.size() - 1;
    for (size_t i = std::hash<std::string_view>()(word) & mask;; i = (i + 1) & mask) {
      if (table_[i] == 0) {
        table_[i] = slot;
        return true;
      }
      if (list_.Word(table_[i]) == word) return false;
    }
  }

 private:
  const WordList& list_;
  std::vector<int> table_;  // 0: empty
};

}  // namespace

int CountDifferentLetters(std::string_view text) {
  bool seen[256] = {};
  int count = 0;
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '.' || seen[u]) continue;
    seen[u] = true;
    ++count;
  }
  return count;
}

NotDealtReason WhyNotDealt(std::string_view score, std::string_view word) {
  if (score == "U") return NotDealtReason::kHeldBack;
  if (NumericValue(score) == 1) return NotDealtReason::kSolved;
  if (word.empty()) return NotDealtReason::kEmpty;
  if (CountDifferentLetters(word) == 0) return NotDealtReason::kNoLetterToGuess;
  return NotDealtReason::kDealt;
}

bool IsDealable(std::string_view score, std::string_view word) {
  return WhyNotDealt(score, word) == NotDealtReason::kDealt;
}

std::vector<int> DealableSlots(const WordList& list) {
  std::vector<int> slots;
  WordSet seen(list);
  for (int i = 1; i <= list.count; ++i) {
    if (IsDealable(list.Score(i), list.Word(i)) && seen.Insert(i)) slots.push_back(i);
  }
  return slots;
}

std::vector<std::string> DrawWords(GameCall& call, int k) {
  WordList& list = call.game.wordList;
  call.platform.random.Seed(call.platform.clock.Now());
  std::vector<int> slots = DealableSlots(list);
  // Every slot not dealable counts as taken from the start.
  list.taken.assign(static_cast<size_t>(list.count) + 1, true);
  for (int slot : slots) list.taken[slot] = false;

  std::vector<std::string> picked;
  while (static_cast<int>(picked.size()) < k && !slots.empty()) {
    double u = call.platform.random.Uniform();
    size_t i = static_cast<size_t>(std::floor(u * static_cast<double>(slots.size())));
    if (i >= slots.size()) i = slots.size() - 1;
    int slot = slots[i];
    slots.erase(slots.begin() + static_cast<long>(i));
    list.taken[slot] = true;
    picked.emplace_back(list.Word(slot));
  }
  return picked;
}

WordInPlay StartWord(const std::string& word) {
  WordInPlay w;
  for (int i = 0; i < 26; ++i) {
    w.availableBoard[i] = static_cast<char>('A' + i);
    w.usedBoard[i] = '_';
  }
  w.word = word;
  w.length = static_cast<int>(word.size());
  w.differentLeft = CountDifferentLetters(word);
  w.mask = std::string(word.size(), '.');
  return w;
}

}  // namespace spelstak
