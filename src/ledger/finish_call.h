// The common way out of every call that got past the daily limit: the
// caller's record saved, the final scores offered (only "N" declines), the
// bulletins written, then CloseDoor. With callEnding set it runs through
// without waiting for the caller.
#pragma once

#include "ledger/ledger_call.h"

namespace spelstak {

[[noreturn]] void FinishCall(LedgerCall& call);

}  // namespace spelstak
