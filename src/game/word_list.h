// The words file (SPELSTAK.dat) and the WordList held in memory for a game.
//
// Format: a count line (the count's number text and one blank, " 250 "),
// then one record per line, score,word,addedBy, every line ending CR LF.
// Fields are written with FieldText (text/field_writer.h), so a caller's user
// name holding a comma is quoted and cannot shift the records behind it.
// Read with the data files' field reader, so commas and line ends both end
// a field. A missing file raises error 53; a count larger than the records
// the file holds, a first line with no number at all, or records left after
// the count (which a rewrite would lose) raise error 62 (reading past its end).
//
// AdjustWordScore and AppendWord re-read the file and rewrite it (atomically)
// while holding the data directory's lock, so records other nodes added or
// changed meanwhile are kept and two nodes never lose each other's change.
#pragma once

#include <string>
#include <string_view>

#include "game/game_call.h"
#include "game/game_state.h"

namespace spelstak {

// The records of a words file's text into the list (slots 1..count), which
// keeps the text; false when the count runs past the end of the text, is no
// number, or records follow it.
bool ParseWordsFile(std::string text, WordList* list);
// The text SaveWordList writes for a list, a piece of some KB at a time, so
// a rewrite never holds a second copy of the file.
class WordsFilePieces {
 public:
  explicit WordsFilePieces(const WordList& list);
  // The next piece (valid until the next call); false after the last.
  bool Next(std::string_view* piece);

 private:
  static constexpr size_t kPieceBytes = size_t{64} * 1024;
  const WordList& list_;
  int next_ = 0;  // the next slot to write; 0 before the count line
  std::string piece_;
};
// The whole text SaveWordList writes for a list.
std::string WordsFileText(const WordList& list);

// Loads the words file: every slot replaced, no word taken. Run at the start
// of a game and again before each change, so words that other nodes have
// added since are kept.
void LoadWordList(GameCall& call);
// Rewrites the words file from the list.
void SaveWordList(GameCall& call);

// +1 when the word is solved, -1 when it is revealed after a miss: changes
// the score of the last record holding the word, in the file as it is now;
// a score of exactly "U" (held back by the sysop) is left as it is.
void AdjustWordScore(GameCall& call, const std::string& word, int delta);
// Whether the words file as it is now holds the word: read afresh under the
// lock, so a word another node has just added is seen.
bool WordInFile(GameCall& call, const std::string& word);
// Adds {"0", word, addedBy} at the end of the file as it is now; nothing when
// the file holds the word already.
void AppendWord(GameCall& call, const std::string& word, const std::string& addedBy);

}  // namespace spelstak
