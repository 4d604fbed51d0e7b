/*
 * Reads the words file's text into a scan with line numbers, and judges from it whether the door
 * can load the file and whether a rewrite would keep it. ScanWordsFile only records what it finds;
 * the two Why functions turn that into a reason, with "" for none. ReadableWordList needs the scan
 * made from the same text.
 */
#include "words/words_file_scan.h"

#include "common/tool_input_file.h"
#include "game/word_list.h"
#include "game/word_records.h"
#include "game/words_file_reader.h"
#include "text/number_text.h"
#include "text/numeric_value.h"
#include "text/text_util.h"
#include "words/tool_failure.h"

namespace spelstak {

namespace {

int LineOfOffset(std::string_view text, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
  return line;
}

std::string CountText(double count) { return Trim(NumberText(count)); }

std::string CountMismatch(const WordsFileScan& scan) {
  return "the count says " + CountText(scan.count) + " but the file holds " + RecordsText(scan.records.size());
}

}  // namespace

std::string RecordsText(size_t n) { return std::to_string(n) + (n == 1 ? " record" : " records"); }

WordsFileScan ScanWordsFile(std::string_view text) {
  WordsFileScan scan;
  const size_t nul = text.find('\0');
  if (nul != std::string_view::npos) scan.nulLine = LineOfOffset(text, nul);
  WordsFileReader reader(text);
  scan.hasCount = reader.ReadCount(&scan.count, &scan.countIsNumber);
  if (!scan.hasCount) return scan;
  // Reads until no whole record is left, whatever the count says, so surplus records show up as a
  // mismatch later.
  for (;;) {
    ScannedRecord r;
    if (!reader.ReadRecord(&r.record, &scan.fieldsLeft)) break;
    r.firstLine = reader.FirstLine();
    r.lastLine = reader.LastLine();
    scan.records.push_back(std::move(r));
  }
  if (scan.fieldsLeft > 0) scan.fieldsLeftLine = reader.FirstLine();
  return scan;
}

size_t RecordsTheDoorReads(const WordsFileScan& scan) {
  // Clamped before the cast, as converting a negative or far too large double to size_t is
  // undefined.
  return static_cast<size_t>(ClampedWhole(scan.count, 0, 1000000000000000L));
}

// The order matters: the count is compared only once it is known to exist and to be a number. A
// count of 5 over 3 records gives the mismatch text.
std::string WhyTheDoorCannotRead(const WordsFileScan& scan) {
  if (scan.nulLine) return "line " + std::to_string(scan.nulLine) + " holds a NUL byte: not a text file";
  if (!scan.hasCount) return "the file is empty: no count line";
  if (!scan.countIsNumber) return "the first line holds no count (a plain list of words?)";
  if (RecordsTheDoorReads(scan) != scan.records.size()) return CountMismatch(scan);
  if (scan.fieldsLeft > 0) return "line " + std::to_string(scan.fieldsLeftLine) + " holds an incomplete record";
  return "";
}

std::string WhyNotWhole(const WordsFileScan& scan) {
  std::string why = WhyTheDoorCannotRead(scan);
  if (!why.empty()) return why;
  // A count of 3.5 can pass the door's check, but it never equals a whole number and is caught
  // here.
  if (scan.count != static_cast<double>(RecordsTheDoorReads(scan)))
    return "the count " + CountText(scan.count) + " is not a whole number";
  return "";
}

std::string ReadWordsText(FileSystem& fs, const std::string& file) {
  return ReadToolFileWithin(fs, file, kLargestWordsFile);
}

std::string ReadWordsTextIfAny(FileSystem& fs, const std::string& file, bool* exists) {
  return ReadToolFileWithin(fs, file, kLargestWordsFile, exists);
}

WordList ReadableWordList(std::string_view text, const WordsFileScan& scan, const std::string& file) {
  std::string why = WhyTheDoorCannotRead(scan);
  WordList list;
  // The parser runs only when the scan found no reason, so a specific reason with its line is kept
  // over this general one.
  if (why.empty() && !ParseWordsFile(std::string(text), &list)) why = "the door cannot read it";
  if (!why.empty()) throw ToolFailure{kExitTrouble, file + ": " + why};
  return list;
}

}  // namespace spelstak
