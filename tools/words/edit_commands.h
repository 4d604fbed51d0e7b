// add, remove, hold and release: changes to the words file in place, made
// whole or not at all (one refused word and nothing is written).
#pragma once

#include <string>

#include "words/command_line.h"
#include "words/tool_platform.h"

namespace spelstak {

// Runs one of the four commands; returns the summary line for standard output.
std::string EditWordsFile(ToolPlatform& p, const WordsOptions& o);

}  // namespace spelstak
