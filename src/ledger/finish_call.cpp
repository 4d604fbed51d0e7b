// STUB: replaced by FinishCall.
#include "ledger/finish_call.h"

#include "shell/startup.h"

namespace spelstak {

void FinishCall(Call& call) { CloseDoor(call); }

}  // namespace spelstak
