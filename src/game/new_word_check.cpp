/*
 * Judges a proposed word by its length and characters alone, without looking at the word list.
 */
#include "game/new_word_check.h"

namespace spelstak {

bool HasLetterToGuess(std::string_view word) {
  // Only capitals count: "abcde" gives false here, so a word must be put in upper case first.
  for (char c : word)
    if (c >= 'A' && c <= 'Z') return true;
  return false;
}

bool HasRefusedCharacter(std::string_view word) {
  return word.find_first_of(" -_,\"") != std::string_view::npos || !HasLetterToGuess(word);
}

NewWordFault CheckNewWord(std::string_view word) {
  // Both limits are inclusive, and "A B" reports kTooShort rather than its blank.
  if (word.size() < kShortestNewWord) return NewWordFault::kTooShort;
  if (word.size() > kLongestNewWord) return NewWordFault::kTooLong;
  // A comma or a double quote would break the words file's fields.
  if (word.find_first_of(" -_,\"") != std::string_view::npos) return NewWordFault::kRefusedCharacter;
  if (!HasLetterToGuess(word)) return NewWordFault::kNoLetterToGuess;
  return NewWordFault::kNone;
}

}  // namespace spelstak
