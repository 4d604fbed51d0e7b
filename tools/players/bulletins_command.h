// bulletins: the two score bulletins written now from the players file, as
// the door writes them at the end of a call, under the names the door
// configuration file gives them.
#pragma once

#include <string>

#include "common/tool_platform.h"
#include "players/command_line.h"

namespace spelstak {

// Returns the summary line for standard output.
std::string WriteBulletinsNow(ToolPlatform& p, const PlayersOptions& o);

}  // namespace spelstak
