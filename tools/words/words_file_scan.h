// The words file as the words tool sees it: read with the door's own reader,
// every record with its lines, and read on past the count so that records
// the door would not see are found too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "platform/file_system.h"

namespace spelstak {

struct ScannedRecord {
  WordRecord record;
  int firstLine = 0;  // where its score stands
  int lastLine = 0;   // where its addedBy stands
};

struct WordsFileScan {
  bool hasCount = false;       // false: nothing but blanks and line ends
  bool countIsNumber = false;  // false: the first field holds no number at all
  double count = 0;
  std::vector<ScannedRecord> records;  // every whole record, past the count too
  int fieldsLeft = 0;                  // fields of an incomplete record at the end
  int fieldsLeftLine = 0;
  int nulLine = 0;  // line of the first NUL byte (not a text file); 0 when none
};

WordsFileScan ScanWordsFile(std::string_view text);

// "1 record", "3 records".
std::string RecordsText(size_t n);

// How many records the door reads for the count (0 for a count below 1).
size_t RecordsTheDoorReads(const WordsFileScan& scan);

// Why the door cannot load the file, or "" when it can.
std::string WhyTheDoorCannotRead(const WordsFileScan& scan);

// Why a rewrite of the file would not keep it as it is, or "" when it
// would: the door reads it and its count is a whole number.
std::string WhyNotWhole(const WordsFileScan& scan);

// The file's whole text, read only when it is a regular file the door could
// read (at most kLargestWordsFile bytes); ToolFailure when it is not, or
// cannot be read.
std::string ReadWordsText(FileSystem& fs, const std::string& file);
// The same, or "" with *exists false when there is no such file.
std::string ReadWordsTextIfAny(FileSystem& fs, const std::string& file, bool* exists);

// The list the door loads from `text` (scanned as `scan`); ToolFailure when it is not a text file or
// the door cannot load it.
WordList ReadableWordList(std::string_view text, const WordsFileScan& scan, const std::string& file);

}  // namespace spelstak
