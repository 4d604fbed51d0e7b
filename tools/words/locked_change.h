// Changing the words file while doors may be playing: under the data
// directory's lock (SPELSTAK.LCK where the file really is, as the door
// takes it), waited for no longer than asked, the file is read afresh, changed and rewritten atomically, so no
// node's score change or added word is lost.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/tool_lock.h"
#include "game/game_state.h"
#include "words/tool_platform.h"

namespace spelstak {

// Under the lock: reads the file (which must be whole, see WhyNotWhole),
// lets `edit` change the list the door loads, rewrites the file. `edit` may
// throw ToolFailure, and then nothing is written. A missing file is an
// empty list when `createMissing`, otherwise ToolFailure.
void ChangeWordsFile(ToolPlatform& p, const std::string& file, double lockWaitSeconds, bool createMissing,
                     const std::function<void(WordList&)>& edit);

// Writes a list as the file's new contents (the door's format).
void WriteWordsFile(ToolPlatform& p, const std::string& file, const WordList& list);

}  // namespace spelstak
