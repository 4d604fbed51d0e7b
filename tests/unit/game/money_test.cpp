// The money formulas against the game's worked examples, including the ones
// that single precision decides (0.01f: $ 24 at $ 2500, not 25).
#include "game/money.h"

#include <gtest/gtest.h>

namespace spelstak {
namespace {

// Calls the price, bet and settlement functions directly with bankrolls picked for their rounding,
// and compares the results without a tolerance. The tests share no state, so each set of numbers
// stands alone. The positive price cases fit 4, 6 and 12 percent of the bankroll with the fraction
// dropped: 24 gives 0.96, 1.44 and 2.88, so 0, 1 and 2.
TEST(Money, PricesFollowTheBankroll) {
  struct Case {
    float bankroll, word, letter, vowel;
  };
  for (const Case& c : {Case{2500, 100, 150, 300}, Case{24, 0, 1, 2}, Case{100, 4, 6, 12}, Case{10000, 400, 600, 1200},
                        Case{-300, -12, 1, 2}}) {
    Prices p = PricesFor(c.bankroll);
    EXPECT_EQ(p.wordCost, c.word) << c.bankroll;
    EXPECT_EQ(p.letterCost, c.letter) << c.bankroll;
    EXPECT_EQ(p.vowelCost, c.vowel) << c.bankroll;
  }
}

TEST(Money, MostWordsToBuy) {
  EXPECT_EQ(MaxBuyFor(2500, 250), 20);
  EXPECT_EQ(MaxBuyFor(7, 250), 14);
  // The limit is twice the bankroll, not rounded, until 20 or the second argument is lower.
  EXPECT_EQ(MaxBuyFor(3.25f, 250), 6.5f);
  EXPECT_EQ(MaxBuyFor(2500, 12), 12);
  EXPECT_EQ(MaxBuyFor(2500, 0), 0);
  EXPECT_LT(MaxBuyFor(0.4f, 250), 1);
}

TEST(Money, OddsByDifferentLetters) {
  const float odds[27] = {0, 26, 13, 8, 6, 5, 4, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int d = 1; d <= 26; ++d) EXPECT_EQ(OddsFor(d), odds[d]) << d;
}

TEST(Money, WinAndMissOfTheWorkedExample) {
  // $ 2500 at the menu (word $ 100, consonant $ 150), side bet $ 200, 4 letters hidden.
  EXPECT_EQ(PrizeFor(4, 100), 440);
  EXPECT_EQ(PrizeFor(2, 100), 220);
  EXPECT_EQ(PrizeFor(0, 100), 0);
  EXPECT_EQ(BankrollAfterWin(2500, 4, 100, 1200), 4140);
  EXPECT_EQ(BankrollAfterWin(2500.75f, 0, 100, 0), 2500);  // the win floors the bankroll
  MissResult miss = MissFor(2500, 4, 150, 200);
  EXPECT_EQ(miss.loss, 800);
  EXPECT_EQ(miss.bankroll, 1460);
  EXPECT_EQ(SeeCostFor(1460), 73);
  EXPECT_EQ(SeeCostFor(19), 0);
  // 5 percent is -2.5, which goes down to -3; cutting the fraction would give -2.
  EXPECT_EQ(SeeCostFor(-50), -3);
}

TEST(Money, NewWordPenaltyAndCredit) {
  // The product lies just under 25; rounding it to float before the floor would give 25.
  EXPECT_EQ(PenaltyFor(2500), 24);
  EXPECT_EQ(PenaltyFor(100), 0);
  EXPECT_EQ(PenaltyFor(0), 5000);
  EXPECT_EQ(PenaltyFor(-10), 5000);
  // NOTEBOOK has 6 different letters.
  struct Case {
    float bankroll, credit;
  };
  // Up to 2499 the credit here is a flat 1500; above that it is 60 percent rounded down, so 2499.5
  // gives 1499.7 and then 1499.
  for (const Case& c :
       {Case{2500, 1500}, Case{800, 1500}, Case{2000, 1500}, Case{5000, 3000}, Case{2499, 1500}, Case{2499.5f, 1499}}) {
    EXPECT_EQ(CreditFor(c.bankroll, 6), c.credit) << c.bankroll;
  }
}

}  // namespace
}  // namespace spelstak
