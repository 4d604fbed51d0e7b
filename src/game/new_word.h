// The offer to add a word of the caller's own after the day's result: the
// rules screen, the checks, the penalty for a word already in the list and
// the credit for a new one.
#pragma once

#include "game/game_call.h"
#include "game/game_step.h"

namespace spelstak {

// Every path ends in FinishCall (the returned step).
GameStep OfferNewWord(GameCall& call);

}  // namespace spelstak
