// The players file: count line, best score ever, last month's champion and
// one row per player, written in 14-column print zones with CR LF.
#pragma once

#include "shell/call.h"

namespace spelstak {

// Start-up: open (creating), seed when it holds no players, read (with the
// first name, the daily limit and the month test).
void LoadPlayersAtStartUp(Call& call);
void OpenPlayersFile(Call& call);
void SeedPlayersFile(Call& call);
void ReadPlayers(Call& call);
void WritePlayers(Call& call);
void SortAndWritePlayers(Call& call);
void ReloadPlayers(Call& call);
void SavePlayer(Call& call);

}  // namespace spelstak
