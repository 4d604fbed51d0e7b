// STUB: replaced by the time limit and carrier watch.
#include "shell/time_limit.h"

#include "ledger/finish_call.h"

namespace spelstak {

void CheckTimeLimit(Call&) {}
void ShowMinutesTag(Call&) {}
void CheckCarrier(Call&) {}
void AbortCall(Call& call) {
  call.cs.callEnding = 1;
  FinishCall(call);
}

}  // namespace spelstak
