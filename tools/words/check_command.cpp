/*
 * Scans the words file once and turns what is wrong into lines of text, each with the file's name
 * and a line number. CheckWordsFile compares the count first, then the layout of the lines, then
 * the records and the repeats among them, and all three passes add to one Findings. A failed read
 * or a NUL byte throws instead of being reported, and a missing or unreadable count ends the check
 * early. Notes add text but do not raise the problem count, which RunCommand turns into the exit
 * status.
 */
#include "words/check_command.h"

#include <map>

#include "game/new_word_check.h"
#include "game/word_draw.h"
#include "game/word_list.h"
#include "text/numeric_value.h"
#include "words/tool_failure.h"
#include "words/words_file_scan.h"

namespace spelstak {

namespace {

class Findings {
 public:
  explicit Findings(const std::string& file) : file_(file) {}
  void Problem(int line, const std::string& what) {
    ++report.problems;
    report.text += file_ + ":" + std::to_string(line) + ": " + what + "\n";
  }
  // Not a fault of the file: words out of play on purpose or by the game.
  void Note(int line, const std::string& what) {
    report.text += file_ + ":" + std::to_string(line) + ": note: " + what + "\n";
  }
  CheckReport report;

 private:
  // A reference, not a copy: the string given to the constructor must outlive the Findings.
  const std::string& file_;
};

void CheckCount(const WordsFileScan& scan, Findings& f) {
  const size_t read = RecordsTheDoorReads(scan);
  // The number read is whole and never below 0, so this one comparison catches both a fraction and
  // a count such as -3.
  if (scan.count != static_cast<double>(read)) f.Problem(1, "the count is not a whole number of records");
  if (!scan.records.empty() && scan.records[0].firstLine == 1) f.Problem(1, "the count line holds more than the count");
  if (read > scan.records.size()) {
    // CheckWordsFile has already ruled out a NUL, a missing count and one that is no number, so
    // the reason given here is the count mismatch.
    f.Problem(1, WhyTheDoorCannotRead(scan) + ": the door stops with error 62");
  } else if (read < scan.records.size()) {
    // Records are indexed from 0, so records[read] is the first one past the count: with a count
    // of 3 and 5 records it is the fourth.
    f.Problem(scan.records[read].firstLine, "records past the count (it says " + std::to_string(read) +
                                                ", the file holds " + std::to_string(scan.records.size()) +
                                                "): the door stops with error 62");
  }
  if (scan.fieldsLeft > 0)
    f.Problem(scan.fieldsLeftLine, "an incomplete record at the end (" + std::to_string(scan.fieldsLeft) +
                                       " of its 3 fields): the door stops with error 62");
}

// The first record is left out of the shared-line test, because previousLine starts at the count's
// own line and CheckCount reports that case.
void CheckLayout(const WordsFileScan& scan, Findings& f) {
  int previousLine = 1;
  for (const ScannedRecord& r : scan.records) {
    if (r.firstLine != r.lastLine)
      f.Problem(r.firstLine,
                "a record spread over lines " + std::to_string(r.firstLine) + " to " + std::to_string(r.lastLine));
    else if (r.firstLine == previousLine && &r != &scan.records[0])
      f.Problem(r.firstLine, "more than one record on the line");
    previousLine = r.lastLine;
  }
}

bool HasLowerCase(const std::string& word) {
  for (char c : word)
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

void CheckRecord(const ScannedRecord& s, Findings& f) {
  const WordRecord& r = s.record;
  const int line = s.firstLine;
  switch (WhyNotDealt(r.score, r.word)) {
    case NotDealtReason::kHeldBack: f.Note(line, r.word + " is held back (score U): never dealt"); break;
    case NotDealtReason::kSolved: f.Note(line, r.word + " is solved (score 1): never dealt again"); break;
    case NotDealtReason::kEmpty: f.Problem(line, "an empty word: never dealt"); break;
    case NotDealtReason::kNoLetterToGuess: f.Problem(line, r.word + " has no letter to guess: never dealt"); break;
    case NotDealtReason::kDealt: break;
  }
  if (r.score != "U" && !BeginsWithNumber(r.score))
    f.Problem(line, "the score \"" + r.score + "\" is neither a number nor U: read as 0, so the word is dealt");
  // The two tests exclude each other, so a word of small letters alone is reported here for its
  // case and not for lacking A-Z as well.
  if (HasLowerCase(r.word))
    f.Problem(line, r.word + " has small letters: no guess or answer can match them");
  else if (!r.word.empty() && !HasLetterToGuess(r.word) && CountDifferentLetters(r.word) > 0)
    f.Problem(line, r.word + " has no letter A-Z: no guess can reveal it");
}

void CheckRecords(const WordsFileScan& scan, Findings& f) {
  std::map<std::string, int> firstLineOf;
  for (const ScannedRecord& s : scan.records) {
    CheckRecord(s, f);
    auto [at, isNew] = firstLineOf.emplace(s.record.word, s.firstLine);
    if (!isNew && !s.record.word.empty())
      f.Problem(s.firstLine, s.record.word + " stands on line " + std::to_string(at->second) +
                                 " too: dealt once a game, score changes go to its last line");
  }
}

}  // namespace

CheckReport CheckWordsFile(ToolPlatform& p, const WordsOptions& o) {
  const std::string text = ReadWordsText(p.fs, o.file);
  const WordsFileScan scan = ScanWordsFile(text);
  if (scan.nulLine) throw ToolFailure{kExitTrouble, o.file + ": " + WhyTheDoorCannotRead(scan)};
  Findings f(o.file);
  if (!scan.hasCount || !scan.countIsNumber) {
    // With no count, what follows cannot be told apart into records.
    f.Problem(1, WhyTheDoorCannotRead(scan) + ": the door stops with error 62");
    // The fixed "1 problem" matches the single Problem call just made.
    f.report.text += o.file + ": no records read, 1 problem\n";
    return f.report;
  }
  CheckCount(scan, f);
  CheckLayout(scan, f);
  CheckRecords(scan, f);
  WordList list;
  // The order matters: ParseWordsFile fills the list that DealableSlots looks at, and neither runs
  // on a file the door cannot load, whose problems are already reported.
  if (WhyTheDoorCannotRead(scan).empty() && ParseWordsFile(text, &list) && DealableSlots(list).empty())
    f.Problem(1, "no word can be dealt: callers are turned away from the game");
  f.report.text += o.file + ": " + RecordsText(scan.records.size()) + ", " + std::to_string(f.report.problems) +
                   (f.report.problems == 1 ? " problem\n" : " problems\n");
  return f.report;
}

}  // namespace spelstak
