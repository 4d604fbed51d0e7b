// A word's introduction: its length, its different letters, the bankroll
// and the odds, and the side bet on solving it (0 to 5000, settled by the solve).
#pragma once

#include "game/game_call.h"
#include "game/game_step.h"

namespace spelstak {

// Shown again after each refused bet; returns the status screen's step.
GameStep IntroduceWord(GameCall& call);

}  // namespace spelstak
