// STUB: replaced by the daily limit.
#include "ledger/daily_limit.h"

#include "shell/startup.h"

namespace spelstak {

void CheckDailyLimit(Call&) {}
void RefuseExtraPlay(Call& call) { CloseDoor(call); }

}  // namespace spelstak
