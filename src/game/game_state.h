// The word play part of the run: the words file in memory, the word being
// played and the game day.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace spelstak {

struct WordRecord {
  std::string score;
  std::string word;
  std::string addedBy;
};

struct WordList {
  int count = 0;
  std::vector<WordRecord> records;  // slots 1..count; records[0] unused
  std::vector<bool> taken;          // one flag per slot, set by the draw, memory only
};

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
