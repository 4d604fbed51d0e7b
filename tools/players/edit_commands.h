// set, remove, rename, new-month and forgive: changes to the players or day
// file in place, each under the data directory's lock on the file as it is
// then, made whole or not at all (a refused name and nothing is written).
#pragma once

#include <string>

#include "common/tool_platform.h"
#include "players/command_line.h"

namespace spelstak {

// Runs one of the five commands; returns the summary line for standard output.
std::string EditPlayers(ToolPlatform& p, const PlayersOptions& o);

}  // namespace spelstak
