/*
 * Opens a word for the caller: shows its length, its different letters, the bankroll and the odds,
 * then takes the side bet. A refused bet repaints the whole screen and asks again; an accepted one
 * leaves the stake and its possible win in the word in play for the solve to settle.
 */
#include "game/side_bet.h"

#include <cmath>

#include "door/answers.h"
#include "door/output.h"
#include "game/money.h"
#include "ledger/player_money.h"
#include "text/number_text.h"
#include "text/numeric_value.h"

namespace spelstak {

namespace {
constexpr float kLargestSideBet = 5000;
}  // namespace

GameStep IntroduceWord(GameCall& call) {
  GameDay& day = call.game.gameDay;
  WordInPlay& w = call.game.wordInPlay;
  for (;;) {
    // A bankroll below zero is lifted to 0 before the bet is read, so a bet of 0 passes the checks
    // below and the loop can end.
    if (day.bankroll < 0) {
      day.bankroll = 0;
      SetMoneyFromBankroll(call, day.bankroll, MoneyForm::kBareZero);
    }
    ClearScreen(call);
    for (int i = 0; i < 4; ++i) EndLine(call);
    ShowWhite(call, "Hello " + call.ledger.firstName + ",");
    EndLine(call);
    EndLine(call);
    ShowRed(call, "This Word will contain ");
    ShowYellow(call, NumberText(w.length));
    ShowRed(call, " Letters!!");
    EndLine(call);
    EndLine(call);
    ShowGreen(call, "The word contains ");
    ShowYellow(call, NumberText(w.differentLeft));
    ShowGreen(call, " Different Letters.");
    EndLine(call);
    EndLine(call);
    ShowCyan(call, "You have ");
    ShowYellow(call, "$" + NumberText(day.bankroll));
    ShowCyan(call, " In Your Bankroll");
    EndLine(call);
    EndLine(call);
    const float odds = OddsFor(w.differentLeft);
    ShowMagenta(call, "At ");
    ShowYellow(call, NumberText(odds) + " To 1 ");
    ShowMagenta(call, "odds!!!");
    EndLine(call);
    EndLine(call);
    ShowRed(call, "How much would like to place on a SIDE bet ?");
    ShowYellow(call, " <0 - 5000> ");
    // Rounded down before the checks: 10.9 counts as 10, while -0.5 becomes -1 and is refused.
    const float bet = static_cast<float>(std::floor(NumericValue(ReadAnswer(call))));
    if (bet > day.bankroll) {
      const std::string message = "You don't have that kind of money to BET!!!";
      PadToCenter(call, message);
      ShowRed(call, message);
      EndLine(call);
      PagePause(call);
      continue;
    }
    if (bet < 0 || bet > kLargestSideBet) {
      const std::string message = "Your Bet must be from 0 to 5000!!! No More, No Less!!";
      PadToCenter(call, message);
      ShowRed(call, message);
      PagePause(call);
      continue;
    }
    w.sideBet = bet;
    // Nothing leaves the bankroll yet. The win is fixed at these odds: 7 different letters give
    // floor(26 / 7) = 3, so 500 can win 1500 however many letters are guessed later.
    w.sideWin = static_cast<float>(std::floor(static_cast<double>(odds) * bet));
    return GameStep::kStatus;
  }
}

}  // namespace spelstak
