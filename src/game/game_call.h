// GameCall: the ledger's part of the run and the game's own (the words file
// in memory, the word in play, the game day).
#pragma once

#include "game/game_state.h"
#include "ledger/ledger_call.h"

namespace spelstak {

struct GameCall : LedgerCall {
  using LedgerCall::LedgerCall;
  GameState game;
};

}  // namespace spelstak
