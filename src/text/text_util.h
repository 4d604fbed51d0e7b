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

}  // namespace spelstak
