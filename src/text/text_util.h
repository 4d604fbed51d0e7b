// Small text operations the door uses everywhere (blanks are spaces only).
#pragma once

#include <string>
#include <string_view>

namespace spelstak {

std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string Trim(std::string_view s);
// The text without its control bytes (0-31 and 127), as a caller's name is
// kept, so none of them can drive a terminal where it is shown.
std::string WithoutControlBytes(std::string_view s);

}  // namespace spelstak
