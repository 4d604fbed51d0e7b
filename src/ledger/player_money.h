// The caller's money text during the game. The game keeps the caller's money
// as its bankroll; the record's money text (what the day's result compares
// and the save writes) follows it only at the points the game sets it, all
// through here, so nothing else writes that field while the game runs.
#pragma once

#include "ledger/ledger_call.h"

namespace spelstak {

// How the money text is written from the bankroll.
enum class MoneyForm {
  kNumberText,  // the bankroll's number text, with its leading blank
  kBareZero,    // a bankroll wiped to 0 at a word's introduction: "0", no blank
};

// Sets the caller's money text from the game's bankroll.
void SetMoneyFromBankroll(LedgerCall& call, float bankroll, MoneyForm form = MoneyForm::kNumberText);

}  // namespace spelstak
