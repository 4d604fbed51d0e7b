#include "words/locked_change.h"

#include "door/data_files.h"
#include "game/word_list.h"
#include "words/tool_failure.h"
#include "words/words_file_scan.h"

namespace spelstak {

std::unique_ptr<FileLock> LockBeside(ToolPlatform& p, const std::string& file, double seconds) {
  const std::string lockPath = LockFileIn(p.fs, file);
  const double started = p.clock.Now();
  auto keepWaiting = [&] {
    if (p.clock.Now() - started >= seconds) return false;
    p.clock.Wait({}, kLockRetrySeconds);
    return true;
  };
  std::unique_ptr<FileLock> lock;
  Status s = p.fs.Lock(lockPath, &lock, keepWaiting);
  if (s.err == EWOULDBLOCK)
    throw ToolFailure{kExitTrouble, file + ": the lock " + lockPath + " stayed held by another process for " +
                                        std::to_string(static_cast<long>(seconds)) +
                                        (seconds == 1 ? " second" : " seconds") + "; nothing changed"};
  if (!s.ok()) FailOn(s, file);
  return lock;
}

void WriteWordsFile(ToolPlatform& p, const std::string& file, const WordList& list) {
  // In pieces, as the door saves it, so no second copy of a large file is held.
  WordsFilePieces pieces(list);
  Status s = p.fs.ReplaceAtomicallyInPieces(file, [&](std::string_view* piece) { return pieces.Next(piece); });
  if (!s.ok()) FailOn(s, file);
}

void ChangeWordsFile(ToolPlatform& p, const std::string& file, double lockWaitSeconds, bool createMissing,
                     const std::function<void(WordList&)>& edit) {
  auto lock = LockBeside(p, file, lockWaitSeconds);
  bool exists = true;
  const std::string text = createMissing ? ReadWordsTextIfAny(p.fs, file, &exists) : ReadWordsText(p.fs, file);
  WordList list;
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
