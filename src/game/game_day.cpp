#include "game/game_day.h"

#include "game/buying.h"
#include "game/new_word.h"
#include "game/side_bet.h"
#include "game/solving.h"
#include "game/turns.h"
#include "ledger/finish_call.h"

namespace spelstak {

void PlayGameDay(GameCall& call, GameStep step) {
  NextStep next{step, false};
  for (;;) {
    switch (next.step) {
      case GameStep::kNextWord: next = {NextWord(call), false}; break;
      case GameStep::kIntroduce: next = {IntroduceWord(call), false}; break;
      case GameStep::kStatus:
        // Two different letters left (a word that starts with two): the
        // status screen would stop before the menu, so the solve is forced.
        if (call.game.wordInPlay.differentLeft == 2) {
          next = {GameStep::kForcedSolve, false};
        } else {
          ShowWordStatus(call);
          next = TurnMenu(call);
        }
        break;
      case GameStep::kSolve: next = SolveWord(call); break;
      case GameStep::kForcedSolve: next = {ForcedSolve(call), false}; break;
      case GameStep::kEndOfWord: next = EndOfWord(call, next.answeredQ); break;
      case GameStep::kDayResult: next = {DayResult(call, next.answeredQ), false}; break;
      case GameStep::kOfferNewWord: next = {OfferNewWord(call), false}; break;
      case GameStep::kFinish: FinishCall(call);
    }
  }
}

}  // namespace spelstak
