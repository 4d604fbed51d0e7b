// Turns what curses reads from the sysop's keyboard into the door's keys
// (platform/keys.h): a pure function, so the whole table is testable.
// `isKeyCode` is true when curses reported a key code (KEY_F(n), KEY_UP...),
// false when `value` is a character (Unicode in a UTF-8 locale).
#pragma once

#include <string>

namespace spelstak {

// The key as the door sees it, or "" for a key the door has no use for.
std::string DecodeKey(bool isKeyCode, int value);

}  // namespace spelstak
