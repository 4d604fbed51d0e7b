// A word's turns: the status screen, the turn menu, the bet on the next
// letter and the letter guess.
#pragma once

#include "game/game_call.h"
#include "game/game_step.h"

namespace spelstak {

// The status screen down to the minutes line; with two different letters
// left it stops after the letters-left line (the forced solve's screen).
// The turn menu follows it only where the caller shows it (the status step).
void ShowWordStatus(GameCall& call);

// Shows the menu (prices from the current bankroll) and runs the choice;
// returns the step that follows it (the quit: the day's result, answered "Q").
NextStep TurnMenu(GameCall& call);

// The bet prompt; an accepted bet goes straight on to the letter guess.
GameStep BetOnNextLetter(GameCall& call);

// Asks until a letter is accepted, then charges it, pays its places and
// settles an open bet; two letters left force the solve.
GameStep GuessLetter(GameCall& call);

}  // namespace spelstak
