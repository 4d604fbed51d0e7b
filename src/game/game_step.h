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

// A step with what the day's result decides on: whether the caller's latest
// answer on the way to it was "Q" (the turn menu's quit; also a "q" to a
// question after the last word's solve), which finishes the call without the
// offer to add a word. It travels with the steps, not in the answer routines,
// so a chat's continue pause on the way cannot change it.
struct NextStep {
  GameStep step;
  bool answeredQ;
};

}  // namespace spelstak
