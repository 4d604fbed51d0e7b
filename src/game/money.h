// The game's money formulas. Money is single precision: each formula works
// from the float values and float constants (0.01f, 1.1f, 0.05f) widened to
// double, is floored where the game floors, and is stored as a float. So
// floor(2500 x 0.01f) is 24, not 25.
#pragma once

namespace spelstak {

struct Prices {
  float wordCost = 0;
  float letterCost = 0;
  float vowelCost = 0;
};

// Word, consonant and vowel prices for a bankroll: 100 / 150 / 300 at 2500.
Prices PricesFor(float bankroll);

// The most words a bankroll buys (2 per dollar, not floored), at most 20
// and at most `available`.
float MaxBuyFor(float bankroll, double available);

// The side bet's odds: floor(26 / differentLetters).
float OddsFor(double differentLetters);

// What solving pays: floor(differentLeft x 1.1 x wordCost).
float PrizeFor(double differentLeft, float wordCost);

// The bankroll after a win: floor(prize + bankroll + sideWin).
float BankrollAfterWin(float bankroll, double differentLeft, float wordCost, float sideWin);

// A miss: the bankroll after it and the one amount announced.
struct MissResult {
  float bankroll = 0;
  float loss = 0;
};
MissResult MissFor(float bankroll, double differentLeft, float letterCost, float sideBet);

// The price of seeing a missed word: floor(bankroll x 0.05).
float SeeCostFor(float bankroll);

// Offering a word already in the list: floor(bankroll x 0.01), or 5000 when
// the bankroll is 0 or less.
float PenaltyFor(float bankroll);

// The credit for an accepted new word.
float CreditFor(float bankroll, double differentLetters);

}  // namespace spelstak
