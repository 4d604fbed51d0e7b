// Reading the words file as the door reads it: the count as a number, then
// records of three fields (score, word, addedBy) by the data files' field
// rules, each with the line it starts on. The door's load stops after the
// count's records; the sysop's words tool reads on to find what lies beyond.
#pragma once

#include <string>
#include <string_view>

#include "game/game_state.h"
#include "text/field_reader.h"

namespace spelstak {

class WordsFileReader {
 public:
  // The reader keeps a view: `text` must outlive it.
  explicit WordsFileReader(std::string_view text) : reader_(text) {}

  // The count. False when the text is empty; *isNumber false when its first
  // field holds no number at all (a plain list of words, say).
  bool ReadCount(double* count, bool* isNumber);

  // The next record. False when fewer than three fields are left; then
  // *fieldsLeft (when given) says how many there were.
  bool ReadRecord(WordRecord* record, int* fieldsLeft = nullptr);
  // The same, the three fields as views of the text's own bytes.
  bool ReadRecordViews(std::string_view fields[3], int* fieldsLeft = nullptr);

  // True when no field is left after what was read.
  bool AtEnd() const { return reader_.AtEnd(); }

  // The line (1 = the count line) where the last count or record read
  // starts, and where the last of its fields starts.
  // Lines are counted only when asked, so a reader that never asks (the
  // door's load) reads the text once.
  int FirstLine() { return LineAt(firstAt_); }
  int LastLine() { return LineAt(lastAt_); }

 private:
  // The line holding byte `offset`, counting on from the last one asked.
  int LineAt(size_t offset);

  FieldReader reader_;
  size_t countedTo_ = 0;  // line ends before this offset are counted in line_
  int line_ = 1;
  size_t firstAt_ = 0;  // where the last count or record read starts
  size_t lastAt_ = 0;   // where the last of its fields starts
};

}  // namespace spelstak
