// STUB: replaced by the carrier notice and log.
#include "door/carrier.h"

namespace spelstak {

void HandleCarrierLoss(Call& call, const std::string&) { call.cs.localMode = 1; }

}  // namespace spelstak
