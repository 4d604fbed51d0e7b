// build: a words file made from word lists of one word a line.
#pragma once

#include <string>

#include "words/command_line.h"
#include "words/tool_platform.h"

namespace spelstak {

// Writes the new file and returns the summary line for standard output.
std::string BuildWordsFile(ToolPlatform& p, const WordsOptions& o);

}  // namespace spelstak
