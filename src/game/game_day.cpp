#include "game/game_day.h"

#include "game/buying.h"
#include "game/new_word.h"
#include "game/side_bet.h"
#include "game/solving.h"
#include "game/turns.h"
#include "ledger/finish_call.h"

namespace spelstak {

void PlayGameDay(GameCall& call, GameStep step) {
  for (;;) {
    switch (step) {
      case GameStep::kNextWord: step = NextWord(call); break;
      case GameStep::kIntroduce: step = IntroduceWord(call); break;
      case GameStep::kStatus:
        // Two different letters left (a word that starts with two): the
        // status screen would stop before the menu, so the solve is forced.
        if (call.game.wordInPlay.differentLeft == 2) {
          step = GameStep::kForcedSolve;
        } else {
          ShowWordStatus(call);
          step = TurnMenu(call);
        }
        break;
      case GameStep::kSolve: step = SolveWord(call); break;
      case GameStep::kForcedSolve: step = ForcedSolve(call); break;
      case GameStep::kEndOfWord: step = EndOfWord(call); break;
      case GameStep::kDayResult: step = DayResult(call); break;
      case GameStep::kOfferNewWord: step = OfferNewWord(call); break;
      case GameStep::kFinish: FinishCall(call);
    }
  }
}

}  // namespace spelstak
