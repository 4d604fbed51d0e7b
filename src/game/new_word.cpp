#include "game/new_word.h"

#include <cmath>

#include "door/answers.h"
#include "door/output.h"
#include "game/money.h"
#include "game/new_word_check.h"
#include "game/word_draw.h"
#include "game/word_list.h"
#include "ledger/player_money.h"
#include "text/number_text.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

void ShowRules(GameCall& call, float penalty) {
  ClearScreen(call);
  EndLine(call);
  EndLine(call);
  ShowWhite(call, "OK..... The rules for adding a word are:");
  EndLine(call);
  ShowRed(call, "1. Words must be at least 5 letters long (no spaces or hyphens)");
  EndLine(call);
  EndLine(call, "2. Words Must NOT not be vulgar or offensive to others");
  EndLine(call, "3. Words Must be spelled correctly. (ENGLISH ONLY)");
  ShowRed(call, "If you try to add a word that is already here you will be penalized");
  ShowYellow(call, "$" + NumberText(penalty));
  EndLine(call);
  EndLine(call, "What will it be? ");
  EndLine(call, "<A>dd a word");
  EndLine(call, "<Q>uit the game");
}

// The question before the rules: true when the caller wants to add a word.
bool WantsToAddAWord(GameCall& call) {
  ShowRed(call, "Now is your chance to add a word of your own");
  EndLine(call);
  EndLine(call);
  ShowCyan(call, "Would you like to add a word to the game? (y/N) ");
  return UpperCase(ReadAnswer(call)) == "Y";
}

// After "A" on the rules screen: the word typed, confirmed and checked. False
// (back to the rules screen) when the caller says no or the word is refused.
bool EnterNewWord(GameCall& call, std::string* newWord) {
  *newWord = UpperCase(ReadAnswer(call, "Enter your new word here ----=> "));
  ShowMagenta(call, "Have you spelled this word -=> ");
  ShowYellow(call, *newWord);
  ShowMagenta(call, " <=- correctly? (y/n) ");
  const std::string confirm = UpperCase(ReadAnswer(call));
  if (confirm == "N") return false;
  if (confirm != "Y") {
    ShowYellow(call, "Please respond with a Y or N !!");
    EndLine(call);
    PagePause(call);
    return false;
  }
  if (newWord->size() < kShortestNewWord) {
    EndLine(call, "Sorry, words must be at least 5 letters long!");
    PagePause(call);
    return false;
  }
  if (HasRefusedCharacter(*newWord)) {
    EndLine(call, "Sorry, Words with Spaces or Hyphens are not Allowed");
    PagePause(call);
    return false;
  }
  return true;
}

// The rules screen until a word is accepted (true, with the penalty shown
// on its last pass) or the caller quits (false).
bool ChooseNewWord(GameCall& call, std::string* newWord, float* penalty) {
  for (;;) {
    *penalty = PenaltyFor(call.game.gameDay.bankroll);
    ShowRules(call, *penalty);
    ShowGreen(call, "The choice is yours -=> ");
    const std::string choice = UpperCase(ReadAnswer(call));
    if (choice == "Q") return false;
    if (choice == "A" && EnterNewWord(call, newWord)) return true;
  }
}

// A word already in the list: the caller pays the penalty.
void PenalizeDuplicate(GameCall& call, float penalty) {
  GameDay& day = call.game.gameDay;
  EndLine(call, "Sorry " + call.ledger.firstName + " But someone added that word before you!!");
  ShowMagenta(call, "You lose ");
  ShowYellow(call, "$" + NumberText(penalty));
  ShowMagenta(call, " For getting here too late!");
  EndLine(call);
  day.bankroll = static_cast<float>(static_cast<double>(day.bankroll) - penalty);
  SetMoneyFromBankroll(call, day.bankroll);
  PagePause(call);
}

// A new word: the caller is credited for its different letters and the word
// joins the words file.
void CreditNewWord(GameCall& call, const std::string& newWord) {
  GameDay& day = call.game.gameDay;
  EndLine(call, "Looks like that word is ok. Hope you don't forget it " + call.ledger.firstName + ".");
  const int different = CountDifferentLetters(newWord);
  const float credit = CreditFor(day.bankroll, different);
  ShowMagenta(call, "Looks like there are ");
  ShowYellow(call, NumberText(different));
  ShowMagenta(call, " different letters in that word!");
  EndLine(call);
  EndLine(call, "You get $" + NumberText(credit) + " for that word!!");
  ShowGreen(call, "You leave the game today with ");
  day.bankroll = static_cast<float>(std::floor(static_cast<double>(credit) + day.bankroll));
  SetMoneyFromBankroll(call, day.bankroll);
  ShowYellow(call, "$" + NumberText(day.bankroll));
  EndLine(call);
  PagePause(call);
  AppendWord(call, newWord, call.callState.settings.userName);
}

}  // namespace

GameStep OfferNewWord(GameCall& call) {
  if (!WantsToAddAWord(call)) return GameStep::kFinish;
  std::string newWord;
  float penalty = 0;
  if (!ChooseNewWord(call, &newWord, &penalty)) return GameStep::kFinish;
  call.callState.lineCount = 0;
  // The file as it is now, not as the game loaded it: another node's caller
  // may have added the same word meanwhile.
  if (WordInFile(call, newWord)) {
    PenalizeDuplicate(call, penalty);
  } else {
    CreditNewWord(call, newWord);
  }
  return GameStep::kFinish;
}

}  // namespace spelstak
