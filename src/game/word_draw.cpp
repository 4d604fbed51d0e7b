#include "game/word_draw.h"

#include <cmath>
#include <set>

#include "text/numeric_value.h"

namespace spelstak {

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

bool IsDealable(const WordRecord& record) {
  return WhyNotDealt(record.score, record.word) == NotDealtReason::kDealt;
}

std::vector<int> DealableSlots(const WordList& list) {
  std::vector<int> slots;
  std::set<std::string> words;
  for (int i = 1; i <= list.count; ++i) {
    const WordRecord& r = list.records[i];
    if (IsDealable(r) && words.insert(r.word).second) slots.push_back(i);
  }
  return slots;
}

std::vector<std::string> DrawWords(GameCall& call, int k) {
  WordList& list = call.game.wordList;
  call.platform.random.Seed(call.platform.clock.Now());
  std::vector<int> slots = DealableSlots(list);
  // Every slot not dealable counts as taken from the start.
  list.taken.assign(list.records.size(), true);
  for (int slot : slots) list.taken[slot] = false;

  std::vector<std::string> picked;
  while (static_cast<int>(picked.size()) < k && !slots.empty()) {
    double u = call.platform.random.Uniform();
    size_t i = static_cast<size_t>(std::floor(u * static_cast<double>(slots.size())));
    if (i >= slots.size()) i = slots.size() - 1;
    int slot = slots[i];
    slots.erase(slots.begin() + static_cast<long>(i));
    list.taken[slot] = true;
    picked.push_back(list.records[slot].word);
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
