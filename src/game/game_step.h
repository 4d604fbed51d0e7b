// The steps of a game day. Each screen of the game is a function that runs
// its own refusal loop and returns the step that follows it; PlayGameDay
// (game_day.h) runs the steps one after another, so however many words,
// turns and refused answers a call holds, the stack stays flat.
#pragma once

namespace spelstak {

enum class GameStep {
  kNextWord,      // on to the next of the day's words, or the day's result
  kIntroduce,     // the word's introduction and side bet
  kStatus,        // the status screen and the turn menu
  kSolve,         // the solve prompt
  kForcedSolve,   // two letters left (or a wrong-length answer): must solve
  kEndOfWord,     // bankrupt notice and the question for another word
  kDayResult,     // what the day won or lost
  kOfferNewWord,  // the offer to add a word
  kFinish,        // FinishCall
};

}  // namespace spelstak
