// The offer to add a word, from the day's result on: the rules screen and its
// refusals in order, the credit and the record appended, and the duplicate's
// penalty, with the words file checked byte for byte.
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/new_word.h"
#include "game/word_list.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

constexpr char kWords[] = " 2 \r\n0,APPLE,Sysop\r\n0,MELON,Sysop\r\n";

struct Offer {
  explicit Offer(float bankroll) {
    t.call.ledger.firstName = "Jane";
    t.call.ledger.currentPlayer = {"Jane Doe", " 2500", "12-24-2026"};
    t.call.game.gameDay.bankroll = bankroll;
    t.machine.disk.Put("SPELSTAK.dat", kWords);
  }

  std::string Play(std::initializer_list<const char*> answers) {
    std::string keys;
    for (const char* a : answers) keys += std::string(a) + "\r";
    t.CallerTypes(keys);
    GameStep step = GameStep::kNextWord;
    t.Run([&](Call& c) {
      LoadWordList(c);
      step = OfferNewWord(c);
    });
    EXPECT_EQ(step, GameStep::kFinish);
    return t.Sent();
  }

  TestCall t;
};

TEST(NewWord, RefusalsThenAnAcceptedWord) {
  Offer o(2500);
  std::string sent = o.Play({"y",   "x",
                             "",  // not a choice, twice
                             "a",   "note book",
                             "y",   "",  // a space
                             "A",   "ab c",
                             "Y",   "",  // too short, tested before the space
                             "A",   "",
                             "Y",   "",  // empty: too short
                             "A",   "NOTEBOOK",
                             "yes", "",  // neither Y nor N
                             "A",   "NOTE,BOOK",
                             "Y",   "",  // a comma would split the record
                             "A",   "\"QUOTE",
                             "Y",   "",  // so would a leading quote
                             "A",   ".....",
                             "Y",   "",  // nothing to guess
                             "A",   "\xe9\xe9\xe9\xe9\xe9",
                             "Y",   "",  // no letter A-Z for a guess to reveal
                             "A",   "12345",
                             "Y",   "",  // nor here
                             "A",   "notebook",
                             "N",  // not confirmed
                             "A",   "notebook",
                             "y",   ""});
  EXPECT_EQ(Occurrences(sent, "OK..... The rules for adding a word are:\r\n\r"), 13);
  EXPECT_EQ(Occurrences(sent, "If you try to add a word that is already here you will be penalized$ 24\r\n\r"), 13);
  EXPECT_EQ(Occurrences(sent, "Sorry, Words with Spaces or Hyphens are not Allowed\r\n\rPress [Enter]"), 6);
  EXPECT_EQ(Occurrences(sent, "Sorry, words must be at least 5 letters long!\r\n\rPress [Enter]"), 2);
  EXPECT_EQ(Occurrences(sent, "Please respond with a Y or N !!\r\n\rPress [Enter]"), 1);
  // The prompt an empty word left pending is not shown again.
  EXPECT_EQ(Occurrences(sent, "Enter your new word here ----=> "), 11);
  EXPECT_EQ(Occurrences(sent, "Have you spelled this word -=>  <=- correctly? (y/n)  Y\r\n\r"), 1);
  EXPECT_NE(sent.find("Have you spelled this word -=> NOTEBOOK <=- correctly? (y/n)  y\r\n\r"
                      "Looks like that word is ok. Hope you don't forget it Jane.\r\n\r"
                      "Looks like there are  6 different letters in that word!\r\n\r"
                      "You get $ 1500 for that word!!\r\n\r"
                      "You leave the game today with $ 4000\r\n\r"),
            std::string::npos);
  EXPECT_EQ(o.t.call.ledger.currentPlayer.money, " 4000");
  EXPECT_EQ(o.t.machine.disk.File("SPELSTAK.dat"), " 3 \r\n0,APPLE,Sysop\r\n0,MELON,Sysop\r\n0,NOTEBOOK,Jane Doe\r\n");
}

TEST(NewWord, WordAlreadyThereCostsThePenalty) {
  Offer o(0);
  std::string sent = o.Play({"Y", "A", "melon", "Y", ""});
  EXPECT_NE(sent.find("penalized$ 5000\r\n\r"), std::string::npos);
  EXPECT_NE(sent.find("Sorry Jane But someone added that word before you!!\r\n\r"
                      "You lose $ 5000 For getting here too late!\r\n\rPress [Enter]"),
            std::string::npos);
  EXPECT_EQ(o.t.call.ledger.currentPlayer.money, "-5000");
  EXPECT_EQ(o.t.machine.disk.File("SPELSTAK.dat"), kWords);
  // The duplicate check reads the file under the lock; nothing is written.
  EXPECT_EQ(o.t.machine.disk.locksTaken, 1);
}

// Two callers on two nodes offer the same new word at once.
TEST(NewWord, TheSameWordFromAnotherNodeMeanwhile) {
  constexpr char kWithNotebook[] = " 3 \r\n0,APPLE,Sysop\r\n0,MELON,Sysop\r\n0,NOTEBOOK,John Roe\r\n";
  {
    // The other node's caller added it after this game loaded the list: this
    // caller is too late and pays the penalty.
    Offer o(2500);
    o.t.machine.disk.heldByAnotherNode["SPELSTAK.LCK"] = [&] { o.t.machine.disk.Put("SPELSTAK.dat", kWithNotebook); };
    std::string sent = o.Play({"Y", "A", "notebook", "Y", ""});
    EXPECT_NE(sent.find("Sorry Jane But someone added that word before you!!\r\n\r"
                        "You lose $ 24 For getting here too late!"),
              std::string::npos);
    EXPECT_EQ(o.t.call.ledger.currentPlayer.money, " 2476");
    EXPECT_EQ(o.t.machine.disk.File("SPELSTAK.dat"), kWithNotebook);
  }
  {
    // It arrives between this caller's check and the append: he was credited,
    // and the word stays in the file once.
    Offer o(2500);
    MemDisk& disk = o.t.machine.disk;
    disk.heldByAnotherNode["SPELSTAK.LCK"] = [&] {
      disk.heldByAnotherNode["SPELSTAK.LCK"] = [&] { disk.Put("SPELSTAK.dat", kWithNotebook); };
    };
    std::string sent = o.Play({"Y", "A", "notebook", "Y", ""});
    EXPECT_NE(sent.find("You leave the game today with $ 4000"), std::string::npos);
    EXPECT_EQ(disk.lockWaits, 2);
    EXPECT_EQ(disk.File("SPELSTAK.dat"), kWithNotebook);
  }
}

TEST(NewWord, DecliningLeavesTheFileAlone) {
  for (auto answers : {std::initializer_list<const char*>{"n"}, {"yes"}, {"Y", "q"}}) {
    Offer o(2500);
    std::string sent = o.Play(answers);
    EXPECT_EQ(Occurrences(sent, "OK..... The rules"), answers.size() == 2 ? 1 : 0);
    EXPECT_EQ(o.t.machine.disk.File("SPELSTAK.dat"), kWords);
    EXPECT_EQ(o.t.call.ledger.currentPlayer.money, " 2500");
  }
}

}  // namespace
}  // namespace spelstak
