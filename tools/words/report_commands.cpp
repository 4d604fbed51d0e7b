/*
 * Produces the text of list and stats without taking the lock or writing anything. Both commands
 * read the file, scan it and load the list from the same text, and give up if the door could not
 * load it. Listing then picks slots and prints them as aligned rows, while stats makes one pass
 * over the list to tally reasons and word lengths.
 */
#include "words/report_commands.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "door/call_settings.h"
#include "door/door_error.h"
#include "game/word_draw.h"
#include "text/text_util.h"
#include "words/tool_failure.h"
#include "words/words_file_scan.h"

namespace spelstak {

namespace {

// Words longer than this push the names on their line to the right.
constexpr size_t kWidestWordColumn = 24;

std::string Row(const std::string& line, const std::string& score, const std::string& word, size_t wordWidth,
                const std::string& addedBy) {
  std::string row = std::string(line.size() < 6 ? 6 - line.size() : 0, ' ') + line + "  " + score;
  row += std::string(score.size() < 6 ? 6 - score.size() : 1, ' ') + word;
  row += std::string(word.size() < wordWidth ? wordWidth - word.size() + 2 : 2, ' ') + addedBy + "\n";
  return row;
}

std::string Count(const char* what, long n) {
  char text[64];
  std::snprintf(text, sizeof text, "  %-18s %8ld\n", what, n);
  return text;
}

// The names a word added by the sysop stands under: Sysop (build and add)
// and, with --config, his name as the door makes it for a local call.
std::vector<std::string> SysopNames(ToolPlatform& p, const WordsOptions& o) {
  // Names are held in capitals because ListedSlots compares them with addedBy in capitals.
  std::vector<std::string> names = {"SYSOP"};
  if (o.configFile.empty()) return names;
  const std::string configFile = p.fs.ResolveName(o.configFile);
  std::string text;
  Status s = p.fs.ReadWhole(configFile, &text);
  if (!s.Succeeded()) FailOn(s, configFile);
  CallTable t;
  // A config error comes as the door's own exception type and is turned into the tool's
  // ToolFailure here.
  try {
    ParseDoorConfig(text, configFile, t);
  } catch (const DoorError& error) {
    throw ToolFailure{kExitTrouble, error.detail};
  }
  names.push_back(UpperCase(SysopUserName(t)));
  return names;
}

// The slots list shows: every one in file order, the held-back ones, or
// the callers' words newest first (the file order reversed).
std::vector<int> ListedSlots(ToolPlatform& p, const WordsOptions& o, const WordList& list) {
  const std::vector<std::string> sysop = o.callersOnly ? SysopNames(p, o) : std::vector<std::string>{};
  std::vector<int> slots;
  // The two filters add up: with both options set, a word must be held back and come from a caller
  // to be listed.
  for (int i = 1; i <= list.count; ++i) {
    if (o.heldOnly && list.Score(i) != "U") continue;
    if (o.callersOnly && std::find(sysop.begin(), sysop.end(), UpperCase(list.AddedBy(i))) != sysop.end()) continue;
    slots.push_back(i);
  }
  if (o.callersOnly) std::reverse(slots.begin(), slots.end());
  return slots;
}

}  // namespace

std::string ListWordsFile(ToolPlatform& p, const WordsOptions& o) {
  const std::string text = ReadWordsText(p.fs, o.file);
  const WordsFileScan scan = ScanWordsFile(text);
  const WordList list = ReadableWordList(text, scan, o.file);
  // Starts at 4, the width of the heading "word". One word of 200 letters widens the column to 24
  // at most.
  size_t width = 4;
  for (int i = 1; i <= list.count; ++i) width = std::max(width, std::min(list.Word(i).size(), kWidestWordColumn));
  std::string out = Row("line", "score", "word", width, "added by");
  for (int i : ListedSlots(p, o, list)) {
    const WordRecord r = list.Record(i);
    // Slots count from 1 and the scan's records from 0, so slot 1 is records[0]. The index is good
    // because ReadableWordList has already refused a file whose count differs from the number of
    // scanned records.
    out += Row(std::to_string(scan.records[static_cast<size_t>(i) - 1].firstLine), r.score, r.word, width, r.addedBy);
  }
  return out;
}

std::string WordsFileStats(ToolPlatform& p, const WordsOptions& o) {
  const std::string text = ReadWordsText(p.fs, o.file);
  const WordList list = ReadableWordList(text, ScanWordsFile(text), o.file);
  std::map<NotDealtReason, long> reasons;
  std::map<size_t, long> lengths;
  long byCallers = 0;
  for (int i = 1; i <= list.count; ++i) {
    const WordRecord r = list.Record(i);
    // A key not seen before starts at 0, here and when the totals are read below, so a reason that
    // no word has prints as 0.
    ++reasons[WhyNotDealt(r.score, r.word)];
    ++lengths[r.word.size()];
    if (r.addedBy != "Sysop") ++byCallers;
  }
  std::string out = o.file + ": " + std::to_string(list.count) + (list.count == 1 ? " word\n" : " words\n");
  out += Count("can be dealt", static_cast<long>(DealableSlots(list).size()));
  out += Count("held back", reasons[NotDealtReason::kHeldBack]);
  out += Count("solved", reasons[NotDealtReason::kSolved]);
  // Two reasons share this row: an empty word and one without a letter to guess.
  out += Count("no letter to guess", reasons[NotDealtReason::kEmpty] + reasons[NotDealtReason::kNoLetterToGuess]);
  out += Count("added by callers", byCallers);
  // An empty map has no first or last entry to read, so an empty list ends here.
  if (lengths.empty()) return out;
  out += "  lengths from " + std::to_string(lengths.begin()->first) + " to " + std::to_string(lengths.rbegin()->first) +
         ":\n";
  // The map is sorted by length, which gives the rows their order and makes its ends the shortest
  // and longest.
  for (const auto& [length, n] : lengths) {
    char row[64];
    std::snprintf(row, sizeof row, "  %5zu letters %8ld\n", length, n);
    out += row;
  }
  return out;
}

}  // namespace spelstak
