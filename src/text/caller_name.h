// The longest caller's name the door keeps. A name from a drop file becomes
// the players file's key and reaches every other caller's standings and the
// bulletins, so the bridge and the door cut it to the same length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace spelstak {

inline constexpr size_t kLongestCallerName = 64;

// `name` cut to its first kLongestCallerName bytes, blanks the cut leaves at
// its end removed; a name no longer than that comes back as it is.
std::string CutCallerName(std::string_view name);

// A user name as the door takes it from a drop file: control bytes dropped,
// blanks trimmed, then cut (CutCallerName).
std::string CallerNameOfUser(std::string_view userName);

}  // namespace spelstak
