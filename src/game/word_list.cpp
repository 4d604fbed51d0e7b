#include "game/word_list.h"

#include "door/data_files.h"
#include "door/door_error.h"
#include "game/words_file_reader.h"
#include "text/field_writer.h"
#include "text/number_text.h"
#include "text/numeric_value.h"

namespace spelstak {

namespace {

void ReadWordsFile(GameCall& call, WordList* list) {
  std::string text = ReadDataFile(call, call.files.wordsFile);
  if (!ParseWordsFile(text, list)) throw DoorError{kErrPastEndOfFile};
}

}  // namespace

bool ParseWordsFile(std::string_view text, WordList* list) {
  WordsFileReader reader(text);
  double count = 0;
  bool isNumber = false;
  if (!reader.ReadCount(&count, &isNumber)) return false;
  list->records.assign(1, WordRecord{});
  // Records are read as they come (never sized from the count first), so a
  // damaged count of a billion fails at the end of the text, not in memory.
  for (double i = 1; i <= count; ++i) {
    WordRecord r;
    if (!reader.ReadRecord(&r)) return false;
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
    text += FieldText(r.score) + "," + FieldText(r.word) + "," +
            FieldText(r.addedBy, /*endsLine=*/true) + "\r\n";
  }
  return text;
}

void LoadWordList(GameCall& call) { ReadWordsFile(call, &call.game.wordList); }

void SaveWordList(GameCall& call) {
  ReplaceDataFile(call, call.files.wordsFile, WordsFileText(call.game.wordList));
}

void AdjustWordScore(GameCall& call, const std::string& word, int delta) {
  auto lock = LockDataDirectory(call, call.files.wordsFile);
  LoadWordList(call);
  WordList& list = call.game.wordList;
  for (int i = list.count; i >= 1; --i) {
    if (list.records[i].word == word) {
      list.records[i].score = NumberText(NumericValue(list.records[i].score) + delta);
      break;
    }
  }
  SaveWordList(call);
}

void AppendWord(GameCall& call, const std::string& word, const std::string& addedBy) {
  auto lock = LockDataDirectory(call, call.files.wordsFile);
  LoadWordList(call);
  WordList& list = call.game.wordList;
  list.records.push_back(WordRecord{"0", word, addedBy});
  list.taken.push_back(false);
  ++list.count;
  SaveWordList(call);
}

}  // namespace spelstak
