// The one form in which numbers are shown to the caller and written to text
// files: a leading blank for values of 0 and above (-0 included), a minus
// sign for negative ones, rounded to at most 7 significant digits, whole
// numbers without a point, fractions without a leading zero or trailing
// zeros (" .5", "-.25", " 3.25").
//
// A number whose fixed form would take more than 7 digits (counting the
// zeros between the point and the first significant digit) is written in
// exponent form instead: mantissa as above, "E", sign, at least two exponent
// digits (" 1.234568E+07", " 1E+07", " 1.5E-08"). So 1234567 and .0000001
// stay fixed, 12345678 and .00000015 do not.
//
// Money is float widened to double; rounding to 7 digits hides the float's
// binary noise, so (double)0.1f shows as " .1".
#pragma once

#include <string>

namespace spelstak {

std::string NumberText(double value);

}  // namespace spelstak
