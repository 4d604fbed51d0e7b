// STUB: replaced by the players file.
#include "ledger/players_file.h"

namespace spelstak {

void LoadPlayersAtStartUp(Call&) {}
void OpenPlayersFile(Call&) {}
void SeedPlayersFile(Call&) {}
void ReadPlayers(Call&) {}
void WritePlayers(Call&) {}
void SortAndWritePlayers(Call&) {}
void ReloadPlayers(Call&) {}
void SavePlayer(Call&) {}

}  // namespace spelstak
