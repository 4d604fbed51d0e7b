#include "game/word_list.h"

#include "door/data_files.h"
#include "door/door_error.h"
#include "text/field_reader.h"
#include "text/number_text.h"
#include "text/numeric_value.h"

namespace spelstak {

namespace {

// A field as written to the file. Every field the game itself writes goes
// out as it is; a field that holds a comma or a line end, or opens with a
// double quote (only possible from a hand-edited file or a caller's user
// name), is written in double quotes, which the reader takes whole, so it
// cannot shift the fields of the records behind it. So is an empty last
// field of a line, which the reader would otherwise take from the next line.
std::string FileField(const std::string& text, bool lastOfLine = false) {
  if (text.empty()) return lastOfLine ? "\"\"" : text;
  size_t first = text.find_first_not_of(' ');
  bool opensWithQuote = first != std::string::npos && text[first] == '"';
  if (!opensWithQuote && text.find_first_of(",\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text)
    if (c != '"') quoted += c;
  return quoted + "\"";
}

void ReadWordsFile(Call& call, WordList* list) {
  std::string text = ReadDataFile(call, call.files.wordsFile);
  if (!ParseWordsFile(text, list)) throw DoorError{kErrPastEndOfFile, 0};
}

}  // namespace

bool ParseWordsFile(std::string_view text, WordList* list) {
  FieldReader reader(text);
  double count = 0;
  if (!reader.NextNumber(&count)) return false;
  list->records.assign(1, WordRecord{});
  // Records are read as they come (never sized from the count first), so a
  // damaged count of a billion fails at the end of the text, not in memory.
  for (double i = 1; i <= count; ++i) {
    WordRecord r;
    if (!reader.NextField(&r.score) || !reader.NextField(&r.word) || !reader.NextField(&r.addedBy))
      return false;
    list->records.push_back(std::move(r));
  }
  list->count = static_cast<int>(list->records.size()) - 1;
  list->taken.assign(list->records.size(), false);
  return true;
}

std::string WordsFileText(const WordList& list) {
  std::string text = NumberText(list.count) + " \r\n";
  for (int i = 1; i <= list.count; ++i) {
    const WordRecord& r = list.records[i];
    text += FileField(r.score) + "," + FileField(r.word) + "," + FileField(r.addedBy, true) + "\r\n";
  }
  return text;
}

void LoadWordList(Call& call) {
  WordList& list = call.game.wordList;
  ReadWordsFile(call, &list);
  list.capacity = list.count + 1;
}

void ReloadWordList(Call& call) {
  WordList& list = call.game.wordList;
  ReadWordsFile(call, &list);
  if (list.count + 1 > list.capacity) list.capacity = list.count + 1;
}

void SaveWordList(Call& call) {
  ReplaceDataFile(call, call.files.wordsFile, WordsFileText(call.game.wordList));
}

void AdjustWordScore(Call& call, const std::string& word, int delta) {
  auto lock = LockDataDirectory(call);
  ReloadWordList(call);
  WordList& list = call.game.wordList;
  for (int i = list.count; i >= 1; --i) {
    if (list.records[i].word == word) {
      list.records[i].score = NumberText(NumericValue(list.records[i].score) + delta);
      break;
    }
  }
  SaveWordList(call);
}

void AppendWord(Call& call, const std::string& word, const std::string& addedBy) {
  auto lock = LockDataDirectory(call);
  ReloadWordList(call);
  WordList& list = call.game.wordList;
  list.records.push_back(WordRecord{"0", word, addedBy});
  list.taken.push_back(false);
  ++list.count;
  if (list.count + 1 > list.capacity) list.capacity = list.count + 1;
  SaveWordList(call);
}

}  // namespace spelstak
