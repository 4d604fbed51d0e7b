// Finding or creating the caller's record at the start of the call, the
// top-up below $10, the caller's statistics and plays for the day, and the
// caller's first name for the greetings of word play.
#pragma once

#include "ledger/ledger_call.h"

namespace spelstak {

// firstName: the caller's name up to its first blank (all of it without one).
void DeriveFirstName(LedgerCall& call);
// Fills currentPlayer (found, or new with $2500), shows the statistics,
// updates the caller's rows in memory and takes startOfCallCopy.
void PlayerLookup(LedgerCall& call);

}  // namespace spelstak
