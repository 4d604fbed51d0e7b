// STUB: replaced by the real number text.
#include "text/number_text.h"

namespace spelstak {

std::string NumberText(double value) {
  long v = static_cast<long>(value);
  return (v >= 0 ? " " : "") + std::to_string(v);
}

}  // namespace spelstak
