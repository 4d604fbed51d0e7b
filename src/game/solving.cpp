/*
 * Settles a word and then the day. SolveWord compares the typed word with the word in play and
 * pays through Win, charges through Miss, goes back to the turns or forces another solve. A
 * settled word leads to EndOfWord, which stores the bankroll as the caller's money and picks
 * between the next word and DayResult. The answeredQ flag travels along so that DayResult can skip
 * the offer of a new word.
 */
#include "game/solving.h"

#include "door/answers.h"
#include "door/caller_line.h"
#include "door/output.h"
#include "game/money.h"
#include "game/turns.h"
#include "game/word_list.h"
#include "ledger/player_money.h"
#include "text/number_text.h"
#include "text/numeric_value.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

constexpr char kBell[] = "\a";

// A remote caller hears a bell before and after the prompt text; the local
// screen rings once, and only on a remote call.
void ShowWithBells(GameCall& call, Colour colour, const char* text) {
  std::string shown = RemoteCaller(call) ? kBell : "";
  shown += text;
  Show(call, colour, shown, kBell);
}

void Win(GameCall& call) {
  GameDay& day = call.game.gameDay;
  const WordInPlay& w = call.game.wordInPlay;
  // With two letters left, a word cost of 100, a bankroll of 1000 and a side win of 1500, the
  // prize is floor(2 x 1.1 x 100) = 220 and the bankroll becomes 2720. Storing it as the caller's
  // money is left to EndOfWord.
  day.bankroll = BankrollAfterWin(day.bankroll, w.differentLeft, day.wordCost, w.sideWin);
  ShowCyan(call, "Looks like you got this one right!!");
  EndLine(call);
  AdjustWordScore(call, w.word, +1);
  ShowMagenta(call, "You now have ");
  ShowYellow(call, "$" + NumberText(day.bankroll));
}

bool IsYes(const std::string& answer) { return UpperCase(answer) == "Y"; }
bool IsQ(const std::string& answer) { return UpperCase(answer) == "Q"; }

// The miss, its loss and the paid look at the word; returns whether the
// caller's latest answer here was "Q".
bool Miss(GameCall& call) {
  GameDay& day = call.game.gameDay;
  const WordInPlay& w = call.game.wordInPlay;
  EndLine(call);
  EndLine(call, "TOO Bad you missed that one!!");
  const MissResult miss = MissFor(day.bankroll, w.differentLeft, day.letterCost, w.sideBet);
  day.bankroll = miss.bankroll;
  ShowMagenta(call, "You lose ");
  ShowYellow(call, "$" + NumberText(miss.loss));
  EndLine(call);
  // Priced from what remains after the loss: 1000 gives 50, while anything under 20 gives less
  // than 1 and ends the offer.
  const float seeCost = SeeCostFor(day.bankroll);
  if (seeCost < 1) {
    EndLine(call, "Too Bad You don't have enough left to see the word!!");
    return IsQ(PagePause(call));
  }
  ShowCyan(call, "Would you like to see the word you missed (y/N) ?");
  const std::string first = ReadAnswer(call);
  if (!IsYes(first)) return IsQ(first);
  ShowMagenta(call, "To see the word will cost you ");
  ShowRed(call, "$" + NumberText(seeCost));
  EndLine(call);
  ShowYellow(call, "Do you STILL want to see the word (y/N) ?");
  const std::string still = ReadAnswer(call);
  if (!IsYes(still)) return IsQ(still);
  ShowGreen(call, "OK Then... The word That you MISSED was ------=> ");
  ShowYellow(call, w.word);
  EndLine(call);
  // The word's score drops only when the caller pays for the look; a miss without it leaves the
  // score alone.
  AdjustWordScore(call, w.word, -1);
  day.bankroll = static_cast<float>(static_cast<double>(day.bankroll) - seeCost);
  SetMoneyFromBankroll(call, day.bankroll);
  return IsQ(PagePause(call));
}

}  // namespace

GameStep ForcedSolve(GameCall& call) {
  // Set before the status screen, which stops early at exactly 2 and works out the prize from it.
  // It also closes the way back that an empty answer has in SolveWord.
  call.game.wordInPlay.differentLeft = 2;
  ShowWordStatus(call);
  return GameStep::kSolve;
}

NextStep SolveWord(GameCall& call) {
  GameDay& day = call.game.gameDay;
  WordInPlay& w = call.game.wordInPlay;
  // The prompt can come up several times for one word, after an empty answer or a wrong length;
  // the flag makes the word count against wordsLeft once.
  if (!w.solvePromptShown) {
    w.solvePromptShown = true;
    day.wordsLeft -= 1;
  }
  ShowWithBells(call, Colour::kMagenta, "You must now SOLVE the word -=>  ");
  ShowRed(call, w.mask);
  EndLine(call);
  ShowWithBells(call, Colour::kYellow, "What is this word ? ---------=> ");
  const std::string guess = UpperCase(ReadAnswer(call));
  if (guess.empty() && w.differentLeft > 2) return {GameStep::kStatus, false};
  // A wrong length is not a miss, but it lowers the prize: ForcedSolve cuts differentLeft to 2, so
  // at a word cost of 100 the 550 for five letters left falls to 220. An empty answer with two
  // left lands here too.
  if (guess.size() != w.word.size()) {
    EndLine(call, (guess.size() > w.word.size() ? "Thats Too MANY letters " : "Thats not enough letters ") +
                      call.ledger.firstName);
    PagePause(call);
    return {GameStep::kForcedSolve, false};
  }
  // The guess is in capitals, so the word in play must be as well for the two to match.
  if (guess != w.word) return {GameStep::kEndOfWord, Miss(call)};
  Win(call);
  return {GameStep::kEndOfWord, guess == "Q"};  // the guess is the latest answer
}

NextStep EndOfWord(GameCall& call, bool answeredQ) {
  const GameDay& day = call.game.gameDay;
  for (;;) {
    // Comes before every way out, because Win and the unpaid ends of Miss change only the
    // bankroll. An answer starting with neither Y nor N repeats everything from here, the bankrupt
    // notice included.
    SetMoneyFromBankroll(call, day.bankroll);
    EndLine(call);
    if (day.bankroll < 0) {
      ShowRed(call, "Looks like you went BANKRUPT on that one!!");
      EndLine(call);
      if (day.wordsLeft == 0)
        ShowGreen(call, "Well you can always try again Tommorrow");
      else
        ShowYellow(call, "Well you still have some words left");
      EndLine(call);
      // This pause is now the latest answer, so it replaces the flag handed in.
      answeredQ = IsQ(PagePause(call));
    }
    if (day.wordsLeft == 0) return {GameStep::kDayResult, answeredQ};
    ShowGreen(call, "Do another [Y/n] ? ");
    const std::string answer = UpperCase(ReadAnswer(call));
    if (!answer.empty() && answer[0] == 'N') return {GameStep::kDayResult, false};
    if (!answer.empty() && answer[0] == 'Y') return {GameStep::kNextWord, false};
  }
}

GameStep DayResult(GameCall& call, bool answeredQ) {
  const std::string& firstName = call.ledger.firstName;
  ClearScreen(call);
  for (int i = 0; i < 4; ++i) EndLine(call);
  // The result is taken from the ledger's money texts, not from the bankroll; equal amounts print
  // neither message.
  const float start = static_cast<float>(NumericValue(call.ledger.startOfCallCopy.money));
  const float end = static_cast<float>(NumericValue(call.ledger.currentPlayer.money));
  if (start > end) {
    ShowGreen(call, "Looks like you had a BAD day in the game " + firstName);
    EndLine(call);
    ShowMagenta(call, "You Lost ");
    ShowYellow(call, "$" + NumberText(start - end));
    EndLine(call);
  }
  if (end > start) {
    ShowGreen(call, "Looks like you had a GOOD day here " + firstName);
    EndLine(call);
    ShowMagenta(call, "You managed to WIN!! ");
    ShowYellow(call, "$" + NumberText(end - start));
    EndLine(call);
  }
  EndLine(call);
  EndLine(call);
  if (answeredQ) return GameStep::kFinish;
  return GameStep::kOfferNewWord;
}

}  // namespace spelstak
