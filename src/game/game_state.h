// The word play part of the run: the words file in memory, the word being
// played and the game day.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/word_records.h"

namespace spelstak {

struct WordInPlay {
  std::string word;
  int length = 0;
  std::string mask;
  double differentLeft = 0;
  std::array<char, 26> usedBoard{};
  std::array<char, 26> availableBoard{};
  float sideBet = 0;
  float sideWin = 0;
  float nextLetterBet = 0;
  bool betActive = false;
  bool solvePromptShown = false;  // wordsLeft lowered for this word already
};

struct GameDay {
  float bankroll = 0;
  float wordCost = 0;
  float letterCost = 0;
  float vowelCost = 0;
  float maxBuy = 0;
  float wordsBought = 0;
  float wordsLeft = 0;
  std::vector<std::string> dayWords;  // dayWords[0] is the first word
  int wordNumber = 0;
};

struct GameState {
  WordList wordList;
  WordInPlay wordInPlay;
  GameDay gameDay;
};

}  // namespace spelstak
