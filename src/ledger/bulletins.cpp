// STUB: replaced by the bulletins.
#include "ledger/bulletins.h"

namespace spelstak {

void WriteBulletins(Call&) {}

}  // namespace spelstak
