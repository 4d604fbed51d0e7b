// STUB: replaced by the player lookup.
#include "ledger/player_lookup.h"

namespace spelstak {

void DeriveFirstName(Call&) {}
void PlayerLookup(Call&) {}

}  // namespace spelstak
