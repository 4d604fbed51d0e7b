#include "game/word_list.h"

#include "door/data_files.h"
#include "door/door_error.h"
#include "game/words_file_reader.h"
#include "text/field_writer.h"
#include "text/number_text.h"
#include "text/numeric_value.h"

namespace spelstak {

namespace {

// Whether the first field of a words file holds a number at all.
bool HasCount(std::string_view text) {
  WordsFileReader reader(text);
  double count = 0;
  bool isNumber = false;
  return reader.ReadCount(&count, &isNumber) && isNumber;
}

void ReadWordsFile(GameCall& call, WordList* list) {
  list->Clear();  // the old bytes go before the new ones come in
  const std::string& file = call.files.wordsFile;
  if (ParseWordsFile(ReadDataFile(call, file), list)) return;
  if (!HasCount(list->FileText()))
    throw DoorError{kErrPastEndOfFile,
                    "cannot read " + file + ": its first line holds no count (a plain list of words?)"};
  throw PastEndOf(file);
}

bool InWordList(const WordList& list, const std::string& word) {
  for (int i = 1; i <= list.count; ++i)
    if (list.Word(i) == word) return true;
  return false;
}

}  // namespace

bool ParseWordsFile(std::string text, WordList* list) {
  list->StartFromFile(std::move(text));
  WordsFileReader reader(list->FileText());
  double count = 0;
  bool isNumber = false;
  // A first line with no number at all (a plain list of words given by
  // mistake) is as damaged as a count beyond the records.
  if (!reader.ReadCount(&count, &isNumber) || !isNumber) return false;
  // Room for the count's records, but never more than the file can hold (a
  // field takes at least one byte), so a damaged count of a billion still
  // fails at the end of the text, not in memory.
  const size_t mostRecords = list->FileText().size() / 3 + 1;
  list->ReserveRecords(static_cast<size_t>(ClampedWhole(count, 0, static_cast<long>(mostRecords))));
  std::string_view fields[3];
  for (double i = 1; i <= count; ++i) {
    if (!reader.ReadRecordViews(fields)) return false;
    list->AddFromFile(fields[0], fields[1], fields[2]);
  }
  // Records past the count would be lost at the next rewrite.
  if (!reader.AtEnd()) return false;
  return true;
}

WordsFilePieces::WordsFilePieces(const WordList& list) : list_(list) {}

bool WordsFilePieces::Next(std::string_view* piece) {
  piece_.clear();
  if (next_ == 0) {
    piece_ = NumberText(list_.count) + " \r\n";
    next_ = 1;
  }
  for (; next_ <= list_.count && piece_.size() < kPieceBytes; ++next_) {
    AppendFieldText(&piece_, list_.Score(next_));
    piece_ += ',';
    AppendFieldText(&piece_, list_.Word(next_));
    piece_ += ',';
    AppendFieldText(&piece_, list_.AddedBy(next_), /*endsLine=*/true);
    piece_ += "\r\n";
  }
  *piece = piece_;
  return !piece_.empty();
}

std::string WordsFileText(const WordList& list) {
  WordsFilePieces pieces(list);
  std::string text;
  for (std::string_view piece; pieces.Next(&piece);) text += piece;
  return text;
}

void LoadWordList(GameCall& call) { ReadWordsFile(call, &call.game.wordList); }

void SaveWordList(GameCall& call) {
  WordsFilePieces pieces(call.game.wordList);
  ReplaceDataFileInPieces(call, call.files.wordsFile, [&](std::string_view* piece) { return pieces.Next(piece); });
}

void AdjustWordScore(GameCall& call, const std::string& word, int delta) {
  auto lock = LockDataDirectory(call, call.files.wordsFile);
  LoadWordList(call);
  WordList& list = call.game.wordList;
  for (int i = list.count; i >= 1; --i) {
    if (list.Word(i) == word) {
      // A word the sysop holds back ("U", worth 0 as a number) stays held:
      // a game that had it dealt before the hold must not put it back in play.
      if (list.Score(i) != "U") list.SetScore(i, NumberText(NumericValue(list.Score(i)) + delta));
      break;
    }
  }
  SaveWordList(call);
}

bool WordInFile(GameCall& call, const std::string& word) {
  auto lock = LockDataDirectory(call, call.files.wordsFile);
  LoadWordList(call);
  return InWordList(call.game.wordList, word);
}

void AppendWord(GameCall& call, const std::string& word, const std::string& addedBy) {
  auto lock = LockDataDirectory(call, call.files.wordsFile);
  LoadWordList(call);
  WordList& list = call.game.wordList;
  // Another node added it since the caller's word was checked: once is enough.
  if (InWordList(list, word)) return;
  list.Add("0", word, addedBy);
  SaveWordList(call);
}

}  // namespace spelstak
