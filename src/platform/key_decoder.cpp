/*
 * Maps one curses reading to the door's key string: key codes go through the scan code table,
 * characters through ASCII or code page 437, and an empty string means no key.
 */
#include "platform/key_decoder.h"

#include <curses.h>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace spelstak {
namespace {

std::string Extended(unsigned char scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

// PC scan codes of the keys that have one; 0 for none.
unsigned char ScanCode(int key) {
  // F1 to F10 have consecutive scan codes: F7 gives 0x3B + 6 = 0x41, the second byte of kKeyF7.
  if (key >= KEY_F(1) && key <= KEY_F(10)) return static_cast<unsigned char>(0x3B + (key - KEY_F(1)));
  switch (key) {
    case KEY_F(11): return 0x85;
    case KEY_F(12): return 0x86;
    case KEY_UP: return 0x48;
    case KEY_DOWN: return 0x50;
    case KEY_LEFT: return 0x4B;
    case KEY_RIGHT: return 0x4D;
    case KEY_HOME: return 0x47;
    case KEY_END: return 0x4F;
    case KEY_PPAGE: return 0x49;
    case KEY_NPAGE: return 0x51;
    case KEY_IC: return 0x52;
    case KEY_DC: return 0x53;
    default: return 0;
  }
}

}  // namespace

std::string DecodeKey(bool isKeyCode, int value) {
  if (isKeyCode) {
    if (value == KEY_ENTER) return kKeyEnter;
    if (value == KEY_BACKSPACE) return kKeyBackspace;
    unsigned char scan = ScanCode(value);
    return scan ? Extended(scan) : std::string();
  }
  if (value == '\n' || value == '\r') return kKeyEnter;
  if (value == 127 || value == 8) return kKeyBackspace;
  // NUL is dropped because a leading zero byte marks the two-byte keys.
  if (value >= 0 && value < 128) return value == 0 ? std::string() : std::string(1, static_cast<char>(value));
  // A character typed in UTF-8: its code page 437 byte, when it has one.
  int byte = UnicodeToCp437(static_cast<char32_t>(value));
  // A result below 128 counts as no match, so a non-ASCII character never arrives as an ASCII key.
  if (byte < 128) return {};
  return std::string(1, static_cast<char>(byte));
}

}  // namespace spelstak
