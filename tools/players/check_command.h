// check: every problem of the players file with its line, as the door reads it.
#pragma once

#include <string>

#include "common/tool_platform.h"
#include "players/command_line.h"

namespace spelstak {

struct PlayersCheck {
  std::string text;  // one line per problem, then a summary line
  int problems = 0;
};

// ToolFailure (exit 2) when the file cannot be read at all.
PlayersCheck CheckPlayersFile(ToolPlatform& p, const PlayersOptions& o);

}  // namespace spelstak
