#include "words/locked_change.h"

#include "door/lock_wait.h"
#include "game/word_list.h"
#include "words/tool_failure.h"
#include "words/words_file_scan.h"

namespace spelstak {

std::unique_ptr<FileLock> LockBeside(ToolPlatform& p, const std::string& file, double seconds) {
  LockWaitResult waited = WaitForLock(p.fs, p.clock, file, seconds);
  if (waited.TimedOut())
    throw ToolFailure{kExitTrouble, file + ": the lock " + waited.lockFile + " stayed held by another process for " +
                                        std::to_string(static_cast<long>(seconds)) +
                                        (seconds == 1 ? " second" : " seconds") + "; nothing changed"};
  if (!waited.status.ok()) FailOn(waited.status, file);
  return std::move(waited.lock);
}

void WriteWordsFile(ToolPlatform& p, const std::string& file, const WordList& list) {
  // In pieces, as the door saves it, so no second copy of a large file is held.
  WordsFilePieces pieces(list);
  Status s = p.fs.ReplaceAtomicallyInPieces(file, [&](std::string_view* piece) { return pieces.Next(piece); });
  if (!s.ok()) FailOn(s, file);
}

void ChangeWordsFile(ToolPlatform& p, const std::string& file, double lockWaitSeconds,
                     const std::function<void(WordList&)>& edit) {
  auto lock = LockBeside(p, file, lockWaitSeconds);
  const std::string text = ReadWordsText(p.fs, file);
  const WordsFileScan scan = ScanWordsFile(text);
  const std::string why = WhyNotWhole(scan);
  if (!why.empty())
    throw ToolFailure{kExitTrouble, file + ": " + why + "; nothing changed (spelstak-words check lists the problems)"};
  WordList list = ReadableWordList(text, scan, file);
  edit(list);
  WriteWordsFile(p, file, list);
}

}  // namespace spelstak
