#include "game/new_word.h"

#include <cmath>

#include "door/output.h"
#include "game/money.h"
#include "game/word_draw.h"
#include "game/word_list.h"
#include "shell/answers.h"
#include "text/number_text.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

constexpr size_t kShortestNewWord = 5;

void ShowWhiteLineOf(Call& call, const char* text) {
  call.cs.outText = text;
  EndLine(call);
}

void ShowRules(Call& call, float penalty) {
  ClearScreen(call);
  EndLine(call);
  EndLine(call);
  ShowWhite(call, "OK..... The rules for adding a word are:");
  EndLine(call);
  ShowRed(call, "1. Words must be at least 5 letters long (no spaces or hyphens)");
  EndLine(call);
  ShowWhiteLineOf(call, "2. Words Must NOT not be vulgar or offensive to others");
  ShowWhiteLineOf(call, "3. Words Must be spelled correctly. (ENGLISH ONLY)");
  ShowRed(call, "If you try to add a word that is already here you will be penalized");
  ShowYellow(call, "$" + NumberText(penalty));
  EndLine(call);
  ShowWhiteLineOf(call, "What will it be? ");
  ShowWhiteLineOf(call, "<A>dd a word");
  ShowWhiteLineOf(call, "<Q>uit the game");
}

bool InWordList(const WordList& list, const std::string& word) {
  for (int i = 1; i <= list.count; ++i)
    if (list.records[i].word == word) return true;
  return false;
}

}  // namespace

bool HasRefusedCharacter(const std::string& word) {
  return word.find_first_of(" -_,\"") != std::string::npos || CountDifferentLetters(word) == 0;
}

GameStep OfferNewWord(Call& call) {
  GameDay& day = call.game.gameDay;
  const std::string& firstName = call.ledger.FirstName;
  ShowRed(call, "Now is your chance to add a word of your own");
  EndLine(call);
  EndLine(call);
  ShowCyan(call, "Would you like to add a word to the game? (y/N) ");
  ReadAnswer(call);
  if (UpperCase(call.answers.answerText) != "Y") return GameStep::kFinish;

  std::string newWord;
  float penalty = 0;
  for (;;) {
    penalty = PenaltyFor(day.bankroll);
    ShowRules(call, penalty);
    ShowGreen(call, "The choice is yours -=> ");
    ReadAnswer(call);
    const std::string choice = UpperCase(call.answers.answerText);
    if (choice == "Q") return GameStep::kFinish;
    if (choice != "A") continue;

    call.cs.outText = "Enter your new word here ----=> ";
    ReadAnswer(call);
    newWord = UpperCase(call.answers.answerText);
    // Put in outText so that the prompt an empty answer left there is dropped.
    call.cs.outText = "Have you spelled this word -=> ";
    ShowMagenta(call, call.cs.outText);
    ShowYellow(call, std::string(newWord));
    ShowMagenta(call, " <=- correctly? (y/n) ");
    ReadAnswer(call);
    const std::string confirm = UpperCase(call.answers.answerText);
    if (confirm == "N") continue;
    if (confirm != "Y") {
      ShowYellow(call, "Please respond with a Y or N !!");
      EndLine(call);
      PagePause(call);
      continue;
    }
    if (newWord.size() < kShortestNewWord) {
      ShowWhiteLineOf(call, "Sorry, words must be at least 5 letters long!");
      PagePause(call);
      continue;
    }
    if (HasRefusedCharacter(newWord)) {
      ShowWhiteLineOf(call, "Sorry, Words with Spaces or Hyphens are not Allowed");
      PagePause(call);
      continue;
    }
    break;
  }

  call.cs.lineCount = 0;
  if (InWordList(call.game.wordList, newWord)) {
    call.cs.outText = "Sorry " + firstName + " But someone added that word before you!!";
    EndLine(call);
    ShowMagenta(call, "You lose ");
    ShowYellow(call, "$" + NumberText(penalty));
    ShowMagenta(call, " For getting here too late!");
    EndLine(call);
    day.bankroll = static_cast<float>(static_cast<double>(day.bankroll) - penalty);
    call.ledger.CurrentPlayer.money = NumberText(day.bankroll);
    PagePause(call);
    return GameStep::kFinish;
  }

  call.cs.outText = "Looks like that word is ok. Hope you don't forget it " + firstName + ".";
  EndLine(call);
  const int different = CountDifferentLetters(newWord);
  const float credit = CreditFor(day.bankroll, different);
  ShowMagenta(call, "Looks like there are ");
  ShowYellow(call, NumberText(different));
  ShowMagenta(call, " different letters in that word!");
  EndLine(call);
  call.cs.outText = "You get $" + NumberText(credit) + " for that word!!";
  EndLine(call);
  ShowGreen(call, "You leave the game today with ");
  day.bankroll = static_cast<float>(std::floor(static_cast<double>(credit) + day.bankroll));
  call.ledger.CurrentPlayer.money = NumberText(day.bankroll);
  ShowYellow(call, "$" + NumberText(day.bankroll));
  EndLine(call);
  PagePause(call);
  AppendWord(call, newWord, call.cs.callTable.userName());
  return GameStep::kFinish;
}

}  // namespace spelstak
