// Plays the game day from a given step to its end in FinishCall, one step
// after another (see game_step.h).
#pragma once

#include "game/game_call.h"
#include "game/game_step.h"

namespace spelstak {

[[noreturn]] void PlayGameDay(GameCall& call, GameStep step);

}  // namespace spelstak
