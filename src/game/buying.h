// The game day's start: the caller's money, the prices, the buying screen
// with the purchase and the draw, and the step to the next word.
#pragma once

#include "game/game_call.h"
#include "game/game_step.h"

namespace spelstak {

// From the menu's begin choice: restores the caller's record as it was at
// the start of the call, loads the words file, sells the words and plays
// the day. Every way out ends in FinishCall.
[[noreturn]] void BeginGame(GameCall& call);

// Word, consonant and vowel prices from the current bankroll.
void ComputePrices(GameCall& call);

// The buying screen, shown again after every refused answer; returns once
// the caller has bought and been dealt his words.
void BuyWords(GameCall& call);

// The next of the day's words (its introduction), or the day's result after
// the last one.
GameStep NextWord(GameCall& call);

}  // namespace spelstak
