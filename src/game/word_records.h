// The words file in memory: WordList holds the file's bytes as read, once,
// and each record as three small spans into them (a field of the words file
// is always a run of the file's own bytes, quoted or not), so a list of
// 100,000 words costs the file's size plus 24 bytes a record and nothing on
// the heap per record. Texts a game gives later (a changed score, an added
// record) go to a second, small buffer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spelstak {

// The largest words file the door reads: its records are held as 31-bit
// offsets into the file's bytes.
inline constexpr size_t kLargestWordsFile = 0x7fffffff;

// One record of the words file as three texts.
struct WordRecord {
  std::string score;
  std::string word;
  std::string addedBy;
};

struct WordList {
  int count = 0;
  std::vector<bool> taken;  // one flag per slot 0..count, set by the draw, memory only

  // The texts of record `slot` (1..count); views stay valid until the list
  // is read again or cleared.
  std::string_view Score(int slot) const { return Text(slot, 0); }
  std::string_view Word(int slot) const { return Text(slot, 1); }
  std::string_view AddedBy(int slot) const { return Text(slot, 2); }
  WordRecord Record(int slot) const;

  // Empties the list (count 0, no taken flags) and gives its memory back.
  void Clear();
  // Takes `fileText` as the bytes later spans point into, with no record yet.
  void StartFromFile(std::string fileText);
  // Room for `records` records, so the table is not copied as it grows.
  void ReserveRecords(size_t records) { spans_.reserve(records); }
  const std::string& FileText() const { return file_; }
  // Adds a record whose three fields are runs of FileText().
  void AddFromFile(std::string_view score, std::string_view word, std::string_view addedBy);
  // Adds a record of texts held elsewhere (copied), with its taken flag clear.
  void Add(std::string_view score, std::string_view word, std::string_view addedBy);
  void SetScore(int slot, std::string_view score);

 private:
  struct Span {
    uint32_t at = 0;  // top bit set: in extra_, else in file_
    uint32_t size = 0;
  };
  static constexpr uint32_t kInExtra = 0x80000000u;

  std::string_view Text(int slot, int field) const;
  Span FileSpan(std::string_view text) const;
  Span ExtraSpan(std::string_view text);

  std::string file_;                        // the words file as read
  std::string extra_;                       // texts given since
  std::vector<std::array<Span, 3>> spans_;  // record `slot` at spans_[slot - 1]
};

}  // namespace spelstak
