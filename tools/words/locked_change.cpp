/*
 * Does the locked read, edit and rewrite of the words file. An exception from a check or from the
 * edit skips the write, which comes last.
 */
#include "words/locked_change.h"

#include "door/lock_wait.h"
#include "game/word_list.h"
#include "words/tool_failure.h"
#include "words/words_file_scan.h"

namespace spelstak {

void WriteWordsFile(ToolPlatform& p, const std::string& file, const WordList& list) {
  // In pieces, as the door saves it, so no second copy of a large file is held.
  WordsFilePieces pieces(list);
  Status s = p.fs.ReplaceAtomicallyInPieces(file, [&](std::string_view* piece) { return pieces.Next(piece); });
  if (!s.Succeeded()) FailOn(s, file);
}

void ChangeWordsFile(ToolPlatform& p, const std::string& file, double lockWaitSeconds, bool createMissing,
                     const std::function<void(WordList&)>& edit) {
  // Kept in a local until the function returns, so that the lock spans the read, the edit and the
  // write.
  auto lock = LockBeside(p, file, lockWaitSeconds);
  bool exists = true;
  const std::string text = createMissing ? ReadWordsTextIfAny(p.fs, file, &exists) : ReadWordsText(p.fs, file);
  WordList list;
  // With no file the list stays empty and the checks are skipped, as empty text would fail them
  // for lack of a count line.
  if (exists) {
    const WordsFileScan scan = ScanWordsFile(text);
    const std::string why = WhyNotWhole(scan);
    if (!why.empty())
      throw ToolFailure{kExitTrouble,
                        file + ": " + why + "; nothing changed (spelstak-words check lists the problems)"};
    list = ReadableWordList(text, scan, file);
  }
  edit(list);
  WriteWordsFile(p, file, list);
}

}  // namespace spelstak
