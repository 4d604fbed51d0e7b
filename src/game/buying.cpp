#include "game/buying.h"

#include <cmath>

#include "door/answers.h"
#include "door/output.h"
#include "game/game_day.h"
#include "game/money.h"
#include "game/word_draw.h"
#include "game/word_list.h"
#include "ledger/player_money.h"
#include "text/number_text.h"
#include "text/numeric_value.h"

namespace spelstak {

namespace {

// No word can be dealt (an empty list, or every word held back or solved):
// the caller is told so and leaves without a purchase, a result or an offer.
void ShowNoWordsToPlay(GameCall& call) {
  ClearScreen(call);
  for (int i = 0; i < 4; ++i) EndLine(call);
  ShowRed(call, "Sorry, there are no words to play today!!");
  EndLine(call);
  PagePause(call);
}

}  // namespace

void BeginGame(GameCall& call) {
  LedgerState& ledger = call.ledger;
  ledger.currentPlayer = ledger.startOfCallCopy;
  call.game.gameDay.bankroll = static_cast<float>(NumericValue(ledger.currentPlayer.money));
  LoadWordList(call);
  if (!AnyDealable(call.game.wordList)) {
    ShowNoWordsToPlay(call);
    PlayGameDay(call, GameStep::kFinish);
  }
  BuyWords(call);
  PlayGameDay(call, GameStep::kNextWord);
}

void ComputePrices(GameCall& call) {
  GameDay& day = call.game.gameDay;
  Prices p = PricesFor(day.bankroll);
  day.wordCost = p.wordCost;
  day.letterCost = p.letterCost;
  day.vowelCost = p.vowelCost;
}

namespace {

// The buying screen with its question; the most the caller can buy is kept
// in the day.
void ShowBuyingScreen(GameCall& call) {
  GameDay& day = call.game.gameDay;
  const WordList& list = call.game.wordList;
  ClearScreen(call);
  EndLine(call);
  ComputePrices(call);
  ShowWhite(call, "Hello " + call.ledger.firstName + ",");
  EndLine(call);
  EndLine(call);
  ShowGreen(call, "There are presently ");
  ShowYellow(call, NumberText(list.count));
  ShowGreen(call, " words available.");
  EndLine(call);
  ShowMagenta(call, "Each word you buy will cost ");
  ShowYellow(call, "$" + NumberText(day.wordCost));
  EndLine(call);
  EndLine(call);
  day.maxBuy = MaxBuyFor(day.bankroll, list.count);
  ShowRed(call, "You can buy up to ");
  ShowYellow(call, NumberText(day.maxBuy));
  ShowRed(call, " words.");
  EndLine(call);
  EndLine(call);
  ShowCyan(call, "How many words would you like to play with today?");
  ShowYellow(call, " <1 to" + NumberText(day.maxBuy) + "> ");
}

// The buying screen again after every refused answer; the number of words
// the caller asked for.
float AskHowManyWords(GameCall& call) {
  const GameDay& day = call.game.gameDay;
  for (;;) {
    ShowBuyingScreen(call);
    const float n = static_cast<float>(NumericValue(ReadAnswer(call)));
    // A part of a word (2.5) cannot be dealt: refused like a number out of range.
    if (n >= 1 && n <= day.maxBuy && n == std::floor(n)) return n;
    ShowRed(call, "Sorry You must pick a number between");
    ShowYellow(call, " 1 and " + NumberText(day.maxBuy));
    EndLine(call);
    PagePause(call);
  }
}

// What the purchase of `n` words cost and what is left.
void ShowPurchase(GameCall& call, float n, float total) {
  EndLine(call);
  ShowMagenta(call, "You have Purchased ");
  ShowYellow(call, NumberText(n));
  ShowMagenta(call, n == 1 ? " word, for a total cost of " : " words, for a total cost of ");
  ShowYellow(call, "$" + NumberText(total));
  EndLine(call);
  EndLine(call);
  ShowGreen(call, "You now have ");
  ShowYellow(call, "$" + call.ledger.currentPlayer.money);
  ShowGreen(call, " Left");
  EndLine(call);
  PagePause(call);
}

}  // namespace

void BuyWords(GameCall& call) {
  GameDay& day = call.game.gameDay;
  // The screen offers the whole list, but only words that can be dealt are
  // sold: a purchase beyond them is cut down to what the draw can deal, so
  // the caller never pays for a word he is not given.
  const float sellable = static_cast<float>(DealableSlots(call.game.wordList).size());
  float n = AskHowManyWords(call);
  if (n > sellable) n = sellable;

  float total = static_cast<float>(static_cast<double>(n) * day.wordCost);
  day.bankroll = static_cast<float>(static_cast<double>(day.bankroll) - total);
  SetMoneyFromBankroll(call, day.bankroll);
  ShowPurchase(call, n, total);

  day.wordsBought = n;
  day.wordsLeft = n;
  day.dayWords = DrawWords(call, static_cast<int>(n));
  day.wordNumber = 0;
}

GameStep NextWord(GameCall& call) {
  GameDay& day = call.game.gameDay;
  ++day.wordNumber;
  if (static_cast<float>(day.wordNumber) > day.wordsBought || day.wordNumber > static_cast<int>(day.dayWords.size()))
    return GameStep::kDayResult;
  call.game.wordInPlay = StartWord(day.dayWords[static_cast<size_t>(day.wordNumber - 1)]);
  return GameStep::kIntroduce;
}

}  // namespace spelstak
