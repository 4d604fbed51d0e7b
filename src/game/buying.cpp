// STUB: replaced by the game.
#include "game/buying.h"

#include "ledger/finish_call.h"

namespace spelstak {

void BeginGame(Call& call) { FinishCall(call); }
void ComputePrices(Call&) {}

}  // namespace spelstak
