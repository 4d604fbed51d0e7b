/*
 * Reads the count and the records through one FieldReader, noting the offsets where each read's
 * first and last fields start. LineAt turns such an offset into a line number only when asked.
 */
#include "game/words_file_reader.h"

namespace spelstak {

int WordsFileReader::LineAt(size_t offset) {
  if (offset < countedTo_) countedTo_ = 0, line_ = 1;  // asked out of order: count again
  const std::string_view text = reader_.Text();
  for (; countedTo_ < offset; ++countedTo_) {
    const char c = text[countedTo_];
    // CR LF counts once, at its LF.
    if (c == '\n' || (c == '\r' && (countedTo_ + 1 >= text.size() || text[countedTo_ + 1] != '\n'))) ++line_;
  }
  return line_;
}

bool WordsFileReader::ReadCount(double* count, bool* isNumber) {
  firstAt_ = lastAt_ = reader_.NextFieldOffset();
  return reader_.NextNumber(count, isNumber);
}

bool WordsFileReader::ReadRecord(WordRecord* record, int* fieldsLeft) {
  std::string_view fields[3];
  bool whole = ReadRecordViews(fields, fieldsLeft);
  record->score.assign(fields[0]);
  record->word.assign(fields[1]);
  record->addedBy.assign(fields[2]);
  return whole;
}

bool WordsFileReader::ReadRecordViews(std::string_view fields[3], int* fieldsLeft) {
  // Cleared first, so a short record leaves its missing fields empty.
  for (int i = 0; i < 3; ++i) fields[i] = {};
  for (int i = 0; i < 3; ++i) {
    const size_t at = reader_.NextFieldOffset();
    if (i == 0) firstAt_ = at;
    lastAt_ = at;
    if (!reader_.NextFieldView(&fields[i])) {
      // i is the number of fields read before the text ran out.
      if (fieldsLeft) *fieldsLeft = i;
      return false;
    }
  }
  return true;
}

}  // namespace spelstak
