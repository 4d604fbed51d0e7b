// check: every problem of the words file with its line, as the door reads it.
#pragma once

#include <string>

#include "words/command_line.h"
#include "words/tool_platform.h"

namespace spelstak {

struct CheckReport {
  std::string text;  // one line per problem or note, then a summary line
  int problems = 0;
};

// ToolFailure (exit 2) when the file cannot be read at all.
CheckReport CheckWordsFile(ToolPlatform& p, const WordsOptions& o);

}  // namespace spelstak
