/*
 * Runs the turns of one word: the status screen, the menu and the letter guess, with or without a
 * bet on it. A choice returns the step to run next, except that an accepted bet goes straight into
 * GuessLetter. The functions share the word in play (mask, boards, differentLeft) and the day's
 * bankroll and prices; once a guess brings differentLeft to 2, the turns give way to the forced
 * solve.
 */
#include "game/turns.h"

#include <cmath>

#include "door/answers.h"
#include "door/output.h"
#include "game/buying.h"
#include "game/money.h"
#include "ledger/player_money.h"
#include "text/number_text.h"
#include "text/numeric_value.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

constexpr float kLargestLetterBet = 5000;
constexpr float kPayPerPlace = 100;

std::string Board(const std::array<char, 26>& cells) { return std::string(cells.begin(), cells.end()); }

bool IsVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

}  // namespace

void ShowWordStatus(GameCall& call) {
  const GameDay& day = call.game.gameDay;
  const WordInPlay& w = call.game.wordInPlay;
  ClearScreen(call);
  ShowMagenta(call, call.ledger.firstName + ",");
  EndLine(call);
  ShowGreen(call, "Your Bankroll is ");
  ShowYellow(call, "$" + NumberText(day.bankroll));
  EndLine(call);
  ShowRed(call, "You are NOW playing for ");
  ShowYellow(call, "$" + NumberText(PrizeFor(w.differentLeft, day.wordCost)));
  EndLine(call);
  ShowMagenta(call, "Your Side Bet could win ");
  ShowYellow(call, "$" + NumberText(w.sideWin));
  EndLine(call);
  EndLine(call);
  ShowCyan(call, "Letters You have Used ----=> ");
  ShowWhiteOnBlue(call, Board(w.usedBoard));
  EndLine(call);
  EndLine(call);
  ShowWhite(call, "Letters Still Available --=> ");
  ShowWhiteOnRed(call, Board(w.availableBoard));
  EndLine(call);
  EndLine(call);
  ShowRed(call, "There are -=> ");
  ShowYellow(call, NumberText(w.differentLeft));
  ShowRed(call, " Different letters left!");
  EndLine(call);
  EndLine(call);
  // The forced solve's screen ends here; SolveWord shows the mask itself beside its prompt.
  if (w.differentLeft == 2) return;
  ShowGreen(call, "Letters Correctly guessed --=> ");
  ShowCyanOnBlue(call, w.mask);
  EndLine(call);
  ShowCyan(call, "You have ");
  ShowYellow(call, call.callState.minutesLeftText);
  ShowCyan(call, " minutes remaining.");
  EndLine(call);
}

NextStep TurnMenu(GameCall& call) {
  const GameDay& day = call.game.gameDay;
  // Prices follow the bankroll, which the last guess may have changed, so they are refreshed
  // before the menu prints them. GuessLetter charges these same figures.
  ComputePrices(call);
  ShowWhite(call, "Your Choices Are :");
  EndLine(call);
  ShowCyan(call, "<");
  ShowWhite(call, "S");
  ShowCyan(call, ">olve the word");
  EndLine(call);
  ShowMagenta(call, "<");
  ShowWhite(call, "G");
  ShowMagenta(call, ">uess a letter (Cost ");
  ShowYellow(call, "$" + NumberText(day.letterCost));
  ShowMagenta(call, " Vowels Cost ");
  ShowYellow(call, "$" + NumberText(day.vowelCost));
  ShowMagenta(call, ")");
  EndLine(call);
  ShowGreen(call, "<");
  ShowWhite(call, "B");
  ShowGreen(call, ">et on next letter (");
  ShowYellow(call, "$" + NumberText(day.letterCost));
  ShowGreen(call, " to ");
  ShowYellow(call, "$ 5000");
  ShowGreen(call, ")");
  EndLine(call);
  ShowRed(call, "<");
  ShowWhite(call, "Q");
  ShowRed(call, ">uit game");
  EndLine(call);
  ShowBlue(call, "Well what will you do? ");
  const std::string choice = UpperCase(ReadAnswer(call));
  // The word in play is dropped on a quit: no solve, no side bet settled.
  if (choice == "Q") return {GameStep::kDayResult, true};
  if (choice == "B") return {BetOnNextLetter(call), false};
  if (choice == "G") return {GuessLetter(call), false};
  if (choice == "S") return {GameStep::kSolve, false};
  EndLine(call);
  EndLine(call, "Thats not a proper choice");
  PagePause(call);
  return {GameStep::kStatus, false};
}

GameStep BetOnNextLetter(GameCall& call) {
  const GameDay& day = call.game.gameDay;
  WordInPlay& w = call.game.wordInPlay;
  EndLine(call);
  ShowRed(call, "How much do you want to bet on your NEXT letter being right?");
  EndLine(call);
  float minBet = std::floor(day.letterCost);
  // Keeps the range from being empty: a letter cost of 6000 gives a lowest bet of 5000, which is
  // then the one amount allowed.
  if (minBet > kLargestLetterBet) minBet = kLargestLetterBet;
  ShowYellow(call, "(" + NumberText(minBet) + " to 5000) -=> ");
  const float amount = static_cast<float>(NumericValue(ReadAnswer(call)));
  if (amount > day.bankroll) {
    ShowWhite(call, "Sorry " + call.ledger.firstName + ", You don't have that much to bet!!");
    EndLine(call);
    PagePause(call);
    return GameStep::kStatus;
  }
  // An amount outside the range goes back to the status screen without a message and opens no bet.
  if (amount < minBet || amount > kLargestLetterBet) return GameStep::kStatus;
  w.nextLetterBet = amount;
  // nextLetterBet counts only while betActive is set. Refused letters leave the bet open; the
  // first accepted letter settles it.
  w.betActive = true;
  return GuessLetter(call);
}

GameStep GuessLetter(GameCall& call) {
  GameDay& day = call.game.gameDay;
  WordInPlay& w = call.game.wordInPlay;
  char letter = 0;
  for (;;) {
    const std::string answer = UpperCase(ReadAnswer(call, "Enter Your letter -=> "));
    if (answer.empty()) continue;
    if (answer.size() > 1) {
      ShowRed(call, "Please enter ONLY ONE letter with NO SPACES!!");
      PagePause(call);
      ShowWordStatus(call);
      continue;
    }
    const unsigned char code = static_cast<unsigned char>(answer[0]);
    // Past this test the letter minus 'A' is 0 to 25, a valid index into both 26-cell boards.
    if (code < 'A' || code > 'Z') {
      ShowRed(call, "Please only enter letters of the Alphabet!!");
      PagePause(call);
      ShowWordStatus(call);
      continue;
    }
    // A guessed letter sits in its own slot, 'E' in slot 4. Refusing it here keeps a letter from
    // being charged, paid and counted off differentLeft twice.
    if (w.usedBoard[code - 'A'] == answer[0]) {
      EndLine(call, "You already used this letter!!");
      PagePause(call);
      ShowWordStatus(call);
      continue;
    }
    letter = answer[0];
    break;
  }

  const auto slot = static_cast<size_t>(letter - 'A');
  w.availableBoard[slot] = '_';
  w.usedBoard[slot] = letter;
  const float cost = IsVowel(letter) ? day.vowelCost : day.letterCost;
  // This can take the bankroll below zero without ending the word; EndOfWord announces it if it is
  // still negative then, and IntroduceWord lifts it to 0 for the next word.
  day.bankroll = static_cast<float>(static_cast<double>(day.bankroll) - cost);
  bool hit = false;
  for (size_t i = 0; i < w.word.size(); ++i) {
    if (w.word[i] != letter) continue;
    // The mask is indexed like the word, so it must be at least as long. Each place found pays: a
    // consonant costing 150 and found twice brings 200, a gain of 50.
    w.mask[i] = letter;
    day.bankroll = static_cast<float>(static_cast<double>(day.bankroll) + kPayPerPlace);
    hit = true;
  }
  // The money text takes the guess but not the bet settled below.
  SetMoneyFromBankroll(call, std::floor(day.bankroll));
  if (hit) {
    // Lowered once however many places the letter filled, since it counts different letters.
    w.differentLeft -= 1;
    // The stake was not taken when the bet was placed, so a bet of 500 adds 1000 on a hit and
    // takes 500 on a miss.
    if (w.betActive) day.bankroll = static_cast<float>(static_cast<double>(day.bankroll) + 2.0 * w.nextLetterBet);
  } else if (w.betActive) {
    day.bankroll = static_cast<float>(static_cast<double>(day.bankroll) - w.nextLetterBet);
  }
  // Cleared on a hit and a miss alike; left set, the same bet would be settled again on the next
  // guess.
  w.betActive = false;
  if (w.differentLeft == 2) return GameStep::kForcedSolve;
  EndLine(call);
  return GameStep::kStatus;
}

}  // namespace spelstak
