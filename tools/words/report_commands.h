// list and stats: the words file shown, never changed.
#pragma once

#include <string>

#include "words/command_line.h"
#include "words/tool_platform.h"

namespace spelstak {

// The text for standard output.
std::string ListWordsFile(ToolPlatform& p, const WordsOptions& o);
std::string WordsFileStats(ToolPlatform& p, const WordsOptions& o);

}  // namespace spelstak
