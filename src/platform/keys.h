// The door's keys, as the console delivers them (platform/console.h) and as
// the door compares them with what the caller's line and the type-ahead
// give: one character, or two bytes, NUL and a PC scan code, for function
// and cursor keys.
#pragma once

#include <string>

namespace spelstak {

inline const std::string kKeyEnter("\r");
inline const std::string kKeyBackspace("\b");
inline const std::string kKeyBell("\a");  // Ctrl-G: an answer erases with it as with Backspace
inline const std::string kKeyEsc("\x1b");
inline const std::string kKeyF7("\0\x41", 2);
inline const std::string kKeyF10("\0\x44", 2);

}  // namespace spelstak
