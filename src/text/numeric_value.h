// The numeric value of a text: leading blanks skipped, then the longest
// leading number taken: an optional sign, digits with an optional point and
// more digits (at least one digit in all), and an optional exponent ("E",
// "e", "D" or "d", an optional sign, digits) that counts only when digits
// follow it. 0 when the text does not begin with a number. Anything after
// the number is ignored ("5 apples" is 5, "1e" is 1).
//
// Read without regard to the process locale, so every NumberText reads back
// as its value. A value too large for a double is plus or minus infinity,
// one too small is 0; callers that take typed amounts check their range.
#pragma once

#include <string_view>

namespace spelstak {

double NumericValue(std::string_view text);

// Whether the text begins with a number at all (after leading blanks), so
// that a NumericValue of 0 can be told from no number.
bool BeginsWithNumber(std::string_view text);

// The whole part of `value` held within [low, high] (NaN gives `low`): the
// one way a number read from a file becomes an integer, so that a value no
// integer holds (1e39) is never converted.
long ClampedWhole(double value, long low, long high);

}  // namespace spelstak
