// The offer to add a word of the caller's own after the day's result: the
// rules screen, the checks, the penalty for a word already in the list and
// the credit for a new one.
#pragma once

#include <string>

#include "game/game_call.h"
#include "game/game_step.h"

namespace spelstak {

// True when a new word is refused with the spaces-or-hyphens message: a
// blank, "-" or "_"; also a comma or a double quote, which would break the
// words file's fields, and a word of dots only, which has no letter to guess.
bool HasRefusedCharacter(const std::string& word);

// Every path ends in FinishCall (the returned step).
GameStep OfferNewWord(GameCall& call);

}  // namespace spelstak
