// The bytes an ANSI caller receives for each coloured piece, for end-to-end
// tests that spell out what the door must send: a colour code, the text and
// the reset to bright white (as the door's output operations send them).
#pragma once

#include <string>

namespace spelstak {

inline const std::string kReset = "\x1b[1;37;40m";
// ClearScreen: erase, cursor home, bright white.
inline const std::string kClear = "\x1b[2J\x1b[H" + kReset;

inline std::string Ansi(const std::string& code, const std::string& text) { return "\x1b[" + code + text + kReset; }
inline std::string White(const std::string& t) { return Ansi("1;37;40m", t); }
inline std::string Red(const std::string& t) { return Ansi("1;31;40m", t); }
inline std::string Green(const std::string& t) { return Ansi("1;32;40m", t); }
inline std::string Yellow(const std::string& t) { return Ansi("1;33;40m", t); }
inline std::string Blue(const std::string& t) { return Ansi("1;34;40m", t); }
inline std::string Magenta(const std::string& t) { return Ansi("1;35;40m", t); }
inline std::string Cyan(const std::string& t) { return Ansi("1;36;40m", t); }
// EndLine: the pending text in bright white and the line end.
inline std::string WhiteLine(const std::string& pending = "") { return kReset + pending + "\r\n\r" + kReset; }

}  // namespace spelstak
