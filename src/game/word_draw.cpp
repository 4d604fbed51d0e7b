#include "game/word_draw.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "text/numeric_value.h"

namespace spelstak {

namespace {

// The words of a list seen so far, as slots in an open-addressed table of at
// least twice the list's size: 8 bytes an entry, no text copied. Each entry
// keeps its word's hash, so only a word that may be the same is compared.
class WordSet {
 public:
  explicit WordSet(const WordList& list) : list_(list) {
    size_t size = 16;
    while (size < 2 * static_cast<size_t>(list.count)) size *= 2;
    table_.assign(size, Entry{});
  }
  // True when no slot inserted before holds the same word as `slot`.
  bool Insert(int slot) {
    const std::string_view word = list_.Word(slot);
    const size_t hash = std::hash<std::string_view>()(word);
    const auto tag = static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32);
    const size_t mask = table_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      Entry& e = table_[i];
      if (e.slot == 0) {
        e = Entry{slot, tag};
        return true;
      }
      if (e.tag == tag && list_.Word(e.slot) == word) return false;
    }
  }

 private:
  struct Entry {
    int slot = 0;  // 0: empty
    uint32_t tag = 0;
  };
  const WordList& list_;
  std::vector<Entry> table_;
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
  if (word.find_first_not_of('.') == std::string_view::npos) return NotDealtReason::kNoLetterToGuess;
  return NotDealtReason::kDealt;
}

bool IsDealable(std::string_view score, std::string_view word) {
  return WhyNotDealt(score, word) == NotDealtReason::kDealt;
}

bool AnyDealable(const WordList& list) {
  for (int i = 1; i <= list.count; ++i)
    if (IsDealable(list.Score(i), list.Word(i))) return true;
  return false;
}

std::vector<int> DealableSlots(const WordList& list) {
  std::vector<int> slots;
  slots.reserve(static_cast<size_t>(list.count));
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
  for (int slot : slots) list.taken[static_cast<size_t>(slot)] = false;

  std::vector<std::string> picked;
  while (static_cast<int>(picked.size()) < k && !slots.empty()) {
    double u = call.platform.random.Uniform();
    size_t i = static_cast<size_t>(std::floor(u * static_cast<double>(slots.size())));
    if (i >= slots.size()) i = slots.size() - 1;
    int slot = slots[i];
    slots.erase(slots.begin() + static_cast<long>(i));
    list.taken[static_cast<size_t>(slot)] = true;
    picked.emplace_back(list.Word(slot));
  }
  return picked;
}

WordInPlay StartWord(const std::string& word) {
  WordInPlay w;
  for (size_t i = 0; i < 26; ++i) {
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
