// The day's words: which records may be dealt, the random draw, and setting
// a drawn word up for play.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game_call.h"
#include "game/game_state.h"

namespace spelstak {

// Distinct characters of a text, "." not counted (a word of dots only has 0).
int CountDifferentLetters(std::string_view text);

// Why a record is never dealt, or kDealt when it may be.
enum class NotDealtReason {
  kDealt,
  kHeldBack,         // scored "U"
  kSolved,           // scored 1 by value (solved once from 0)
  kEmpty,            // an empty word
  kNoLetterToGuess,  // dots only: its odds would be 26 / 0
};
NotDealtReason WhyNotDealt(std::string_view score, std::string_view word);

// A record may be dealt unless WhyNotDealt gives a reason.
bool IsDealable(std::string_view score, std::string_view word);

// The slots that may be dealt in a game: dealable records, a word that
// stands on several lines counted once (at its first dealable line).
std::vector<int> DealableSlots(const WordList& list);
// Whether any record may be dealt (DealableSlots is not empty), found
// without walking the whole list when one is.
bool AnyDealable(const WordList& list);

// Draws up to k words at random, each uniform among the dealable words not
// yet drawn; never the same word twice and never more than there are (the
// buying screen sells no more than that, so the draw always deals k).
// Seeds the generator from the clock first.
std::vector<std::string> DrawWords(GameCall& call, int k);

// The word in play set up fresh: both boards, length, different letters, mask.
WordInPlay StartWord(const std::string& word);

}  // namespace spelstak
