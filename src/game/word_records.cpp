/*
 * Keeps each record as three spans, offset and length, so adding one copies text only when it
 * comes from outside the file. StartFromFile has to run before AddFromFile, whose views must point
 * into the stored bytes; Add and SetScore copy theirs into extra_, and Text resolves either kind.
 */
#include "game/word_records.h"

#include <new>

namespace spelstak {

WordRecord WordList::Record(int slot) const {
  return WordRecord{std::string(Score(slot)), std::string(Word(slot)), std::string(AddedBy(slot))};
}

std::string_view WordList::Text(int slot, int field) const {
  const Span& s = spans_[static_cast<size_t>(slot - 1)][static_cast<size_t>(field)];
  // The top bit picks the buffer and is masked off for the offset: 0x80000005 means byte 5 of
  // extra_.
  if (s.at & kInExtra) return std::string_view(extra_).substr(s.at & ~kInExtra, s.size);
  return std::string_view(file_).substr(s.at, s.size);
}

void WordList::Clear() {
  count = 0;
  // Swapping with an empty temporary releases the memory, where clear() may keep the capacity.
  std::string().swap(file_);
  std::string().swap(extra_);
  std::vector<std::array<Span, 3>>().swap(spans_);
  std::vector<bool>().swap(taken);
}

void WordList::StartFromFile(std::string fileText) {
  Clear();
  // Offsets are 31 bits; a file beyond that could not be held anyway.
  if (fileText.size() > kLargestWordsFile) throw std::bad_alloc();
  file_ = std::move(fileText);
  taken.assign(1, false);
}

WordList::Span WordList::FileSpan(std::string_view text) const {
  // An empty view need not point into file_, so no offset is computed from it.
  if (text.empty()) return Span{};
  return Span{static_cast<uint32_t>(text.data() - file_.data()), static_cast<uint32_t>(text.size())};
}

WordList::Span WordList::ExtraSpan(std::string_view text) {
  if (extra_.size() + text.size() >= kInExtra) throw std::bad_alloc();
  Span s{static_cast<uint32_t>(extra_.size()) | kInExtra, static_cast<uint32_t>(text.size())};
  extra_.append(text);
  return s;
}

void WordList::AddFromFile(std::string_view score, std::string_view word, std::string_view addedBy) {
  spans_.push_back({FileSpan(score), FileSpan(word), FileSpan(addedBy)});
  taken.push_back(false);
  ++count;
}

void WordList::Add(std::string_view score, std::string_view word, std::string_view addedBy) {
  if (taken.empty()) taken.assign(1, false);
  spans_.push_back({ExtraSpan(score), ExtraSpan(word), ExtraSpan(addedBy)});
  taken.push_back(false);
  ++count;
}

void WordList::SetScore(int slot, std::string_view score) {
  // The old score's bytes stay where they are; each change adds to extra_.
  spans_[static_cast<size_t>(slot - 1)][0] = ExtraSpan(score);
}

}  // namespace spelstak
