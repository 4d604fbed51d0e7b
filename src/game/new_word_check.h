// The checks a word passes before it may join the words file: the door's
// checks of a caller's new word, shared with the sysop's words tool.
#pragma once

#include <cstddef>
#include <string_view>

namespace spelstak {

inline constexpr size_t kShortestNewWord = 5;
// The longest answer a caller can type, so the longest word anyone can solve.
inline constexpr size_t kLongestNewWord = 253;

enum class NewWordFault {
  kNone,
  kTooShort,          // fewer than 5 characters
  kTooLong,           // more than 253 characters
  kRefusedCharacter,  // a blank, "-", "_", comma or double quote
  kNoLetterToGuess,   // no letter A-Z at all: no guess could reveal it
};

// True when the word holds at least one of the letters A-Z.
bool HasLetterToGuess(std::string_view word);

// True when a new word is refused with the spaces-or-hyphens message: a
// blank, "-" or "_"; also a comma or a double quote, which would break the
// words file's fields, and a word with no letter A-Z, which no guess could
// ever reveal.
bool HasRefusedCharacter(std::string_view word);

// What is wrong with a new word (already in capitals), the length first.
NewWordFault CheckNewWord(std::string_view word);

}  // namespace spelstak
