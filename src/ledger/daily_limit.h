// Plays per caller per day, counted in the day file SPELSTAK.DAY: line 1 the
// date it covers (MM-DD-YYYY), then one line per play started that day
// (refused attempts included), each the caller's name. Setting "U" (the
// configuration's daily limit line) means no limit and no file access.
#pragma once

#include "ledger/ledger_call.h"

namespace spelstak {

// Counts the caller's plays today including this one into playsToday and
// records this play; refuses the call when over the limit. The read, the
// rewrite for a new day and the append hold the data directory's lock.
void CheckDailyLimit(LedgerCall& call);
[[noreturn]] void RefuseExtraPlay(LedgerCall& call);

}  // namespace spelstak
