// STUB: replaced by the system clock and the generator.
#include "platform/clock.h"

namespace spelstak {

std::unique_ptr<Clock> NewSystemClock() { return nullptr; }
std::unique_ptr<Random> NewRandom() { return nullptr; }

}  // namespace spelstak
