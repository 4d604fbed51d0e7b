// The end of a word: the solve (by choice or forced), the win, the miss with
// the paid look at the word, the question for another word, and the day's
// result.
#pragma once

#include "game/game_call.h"
#include "game/game_step.h"

namespace spelstak {

// Two different letters left, whatever there were: the status screen down
// to the letters-left line, then the solve prompt with no way back to the menu.
GameStep ForcedSolve(GameCall& call);

// The solve prompt. An empty answer goes back to the turns while more than
// two different letters are hidden; a wrong length forces the solve. The end
// of the word follows with whether the caller's latest answer was "Q".
NextStep SolveWord(GameCall& call);

// The bankrupt notice and "Do another"; returns the next word or the day's
// result, handing on `answeredQ` (the latest answer before it was "Q") when
// no answer is asked here after it.
NextStep EndOfWord(GameCall& call, bool answeredQ);

// The day's money against the start of the call; the offer to add a word
// follows unless the caller's latest answer was "Q" (`answeredQ`: the turn
// menu's quit, or a "q" to a question after the last word's solve).
GameStep DayResult(GameCall& call, bool answeredQ);

}  // namespace spelstak
