// list, show and plays: the players and day files shown, never changed.
#pragma once

#include <string>

#include "common/tool_platform.h"
#include "ledger/player_table.h"
#include "players/command_line.h"

namespace spelstak {

// The text for standard output.
std::string ListPlayers(ToolPlatform& p, const PlayersOptions& o);
// ToolFailure (exit 1) when no row has the name.
std::string ShowPlayer(ToolPlatform& p, const PlayersOptions& o);
std::string ShowPlays(ToolPlatform& p, const PlayersOptions& o);

// Whether a row's `stored` name is the one the sysop typed: as typed, or as
// the door would key a caller who gave that name.
bool NameMatches(const std::string& stored, const std::string& typed);
// The first row the typed name matches, as the door's lookup finds a caller's; 0 when none.
int FirstRowOf(const PlayerTable& table, const std::string& typed);

}  // namespace spelstak
