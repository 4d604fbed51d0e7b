/*
 * Writes the bankroll into currentPlayer.money as text; kBareZero ignores the amount passed in.
 */
#include "ledger/player_money.h"

#include "text/number_text.h"

namespace spelstak {

void SetMoneyFromBankroll(LedgerCall& call, float bankroll, MoneyForm form) {
  call.ledger.currentPlayer.money = form == MoneyForm::kBareZero ? "0" : NumberText(bankroll);
}

}  // namespace spelstak
