// The numeric value of a text: leading blanks skipped, the longest leading
// number taken (sign, digits, point, exponent "E"/"D" form), 0 when the text
// does not begin with a number. Every NumberText reads back as its value.
#pragma once

#include <string_view>

namespace spelstak {

double NumericValue(std::string_view text);

}  // namespace spelstak
