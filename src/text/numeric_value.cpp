// STUB: replaced by the real reader.
#include "text/numeric_value.h"

#include <cstdlib>
#include <string>

namespace spelstak {

double NumericValue(std::string_view text) { return std::atof(std::string(text).c_str()); }

}  // namespace spelstak
