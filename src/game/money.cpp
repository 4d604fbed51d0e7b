/*
 * Works out prices, bets, losses and credits from a bankroll and letter counts, keeping no state:
 * the callers store what comes back. Sums are made in double and narrowed to float last. Flooring
 * goes towards minus infinity, so -0.8 becomes -1.
 */
#include "game/money.h"

#include <cmath>

namespace spelstak {

namespace {
float Floored(double value) { return static_cast<float>(std::floor(value)); }
}  // namespace

Prices PricesFor(float bankroll) {
  Prices p;
  p.wordCost = Floored(static_cast<double>(bankroll) * 4 / 100);
  p.letterCost = Floored(static_cast<double>(p.wordCost) * 1.5);
  // A bankroll of 20 floors the word price to 0; this minimum still makes a consonant 1 and a
  // vowel 2.
  if (p.letterCost < 1) p.letterCost = 1;
  p.vowelCost = Floored(static_cast<double>(p.letterCost) * 2);
  return p;
}

float MaxBuyFor(float bankroll, double available) {
  float maxBuy = static_cast<float>(static_cast<double>(bankroll) * 2);
  if (maxBuy > 20) maxBuy = 20;
  if (maxBuy > available) maxBuy = static_cast<float>(available);
  return maxBuy;
}

float OddsFor(double differentLetters) { return Floored(26 / differentLetters); }

float PrizeFor(double differentLeft, float wordCost) {
  return Floored(differentLeft * static_cast<double>(1.1f) * wordCost);
}

float BankrollAfterWin(float bankroll, double differentLeft, float wordCost, float sideWin) {
  float withSideBet = static_cast<float>(static_cast<double>(bankroll) + sideWin);
  // The prize enters unfloored, so fractions can add up: 3 letters at 1 with 10.75 give 14, not
  // 13.
  return Floored(differentLeft * static_cast<double>(1.1f) * wordCost + withSideBet);
}

MissResult MissFor(float bankroll, double differentLeft, float letterCost, float sideBet) {
  MissResult m;
  float b = Floored(static_cast<double>(bankroll) - differentLeft * 10);
  b = Floored(static_cast<double>(b) - sideBet);
  m.loss = Floored(differentLeft * letterCost + sideBet);
  m.bankroll = static_cast<float>(static_cast<double>(b) - m.loss);
  return m;
}

float SeeCostFor(float bankroll) { return Floored(static_cast<double>(bankroll) * static_cast<double>(0.05f)); }

float PenaltyFor(float bankroll) {
  if (bankroll > 0) return Floored(static_cast<double>(bankroll) * static_cast<double>(0.01f));
  return 5000;
}

float CreditFor(float bankroll, double differentLetters) {
  // Both branches meet at 250 a letter: 2500 with 4 letters gives 1000, 3000 gives 1200.
  if (bankroll > 2499) return Floored(static_cast<double>(bankroll) * differentLetters / 10);
  return Floored(250 * differentLetters);
}

}  // namespace spelstak
