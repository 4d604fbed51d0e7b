// The one form in which numbers are shown to the caller and written to text
// files: a leading blank for values of 0 and above, a minus sign for negative
// ones, at most 7 significant digits, whole numbers without a point, fractions
// without a leading zero or trailing zeros (" .5"), and exponent form
// (" 1.234568E+08") past 7 significant digits.
#pragma once

#include <string>

namespace spelstak {

std::string NumberText(double value);

}  // namespace spelstak
