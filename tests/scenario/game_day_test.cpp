// Whole game days on the fake machine: a caller whose answers are queued on
// the serial line (on a local call, at the console), a scripted random (each
// pick takes the first word still dealable), and small words files. Each test
// checks the bytes the caller received, the money text left for the players
// file and the words file left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "door/door_error.h"
#include "game/buying.h"
#include "platform/console.h"
#include "support/raised.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

// One call that has reached the main menu: Jane Doe with $ 2604, which buys
// one word for $ 104 and leaves $ 2500 at the turn menu.
struct Game {
  explicit Game(const char* words, const TestCallOptions& options = {}) : t(options) {
    LedgerState& ledger = t.call.ledger;
    ledger.startOfCallCopy = {"Jane Doe", " 2604", "12-24-2026"};
    ledger.currentPlayer = ledger.startOfCallCopy;
    ledger.firstName = "Jane";
    ledger.playerFound = true;
    t.machine.random.values = {0.0};
    t.machine.disk.Put("SPELSTAK.PLY",
                       " 1 \r\nPosition Open,0,12-24-2026\r\nNobody,0,12-24-2026\r\nJane Doe, 2604,12-24-2026\r\n");
    t.machine.disk.Put("SPELSTAK.dat", words);
  }

  std::string WordsFile() { return t.machine.disk.File("SPELSTAK.dat"); }
  std::string Money() const { return t.call.ledger.currentPlayer.money; }

  // Plays BeginGame with these answers, each ended by Enter; the call ends in
  // FinishCall or, once the answers run out, in the idle time-out.
  std::string Play(std::initializer_list<const char*> answers) {
    std::string keys;
    for (const char* a : answers) keys += std::string(a) + "\r";
    return PlayKeys(keys);
  }
  std::string PlayKeys(const std::string& keys) {
    if (t.call.callState.localMode)
      t.machine.console.Type(keys);
    else
      t.CallerTypes(keys);
    EXPECT_TRUE(t.Run([](Call& c) { BeginGame(c); }));
    return t.Sent();
  }

  TestCall t;
};

constexpr char kThreeWords[] = " 3 \r\n0,BANANA,Sysop\r\n1,APPLE,Sysop\r\n0,CHERRY,Sysop\r\n";

bool Has(const std::string& sent, const std::string& part) { return sent.find(part) != std::string::npos; }

#define EXPECT_SENT(sent, part) EXPECT_TRUE(Has(sent, part)) << "missing: " << Escaped(part)
#define EXPECT_NOT_SENT(sent, part) EXPECT_FALSE(Has(sent, part)) << "unexpected: " << Escaped(part)

TEST(GameDay, BetOnTheLetterThatForcesTheSolveThenWin) {
  Game g(kThreeWords);
  std::string sent = g.Play({"1", "", "0", "B", "500", "n", "banana", "N", "N"});
  EXPECT_SENT(sent, "There are presently  3 words available.\r\n\r");
  EXPECT_SENT(sent, "How many words would you like to play with today? <1 to 3>  ");
  EXPECT_SENT(sent, "You have Purchased  1 word, for a total cost of $ 104\r\n\r");
  EXPECT_SENT(sent, "You now have $ 2500 Left\r\n\r");
  EXPECT_SENT(sent, "This Word will contain  6 Letters!!\r\n\r");
  EXPECT_SENT(sent, "The word contains  3 Different Letters.\r\n\r");
  EXPECT_SENT(sent, "At  8 To 1 odds!!!\r\n\r");
  // The first status screen still prices the word as the buying screen did ($ 104).
  EXPECT_SENT(sent, "You are NOW playing for $ 343\r\n\r");
  EXPECT_SENT(sent, "<G>uess a letter (Cost $ 150 Vowels Cost $ 300)\r\n\r");
  EXPECT_SENT(sent, "( 150 to 5000) -=> ");
  // N costs 150 and pays 2 x 100; the won bet pays 2 x 500: $ 3550.
  EXPECT_SENT(sent, "Your Bankroll is $ 3550\r\n\rYou are NOW playing for $ 220\r\n\r");
  EXPECT_SENT(sent,
              "There are -=>  2 Different letters left!\r\n\r\r\n\r"
              "\aYou must now SOLVE the word -=>  \a..N.N.\r\n\r"
              "\aWhat is this word ? ---------=> \a ");
  EXPECT_SENT(sent, "Looks like you got this one right!!\r\n\rYou now have $ 3770\r\n\r");
  EXPECT_NOT_SENT(sent, "Do another");
  EXPECT_SENT(sent, "Looks like you had a GOOD day here Jane\r\n\rYou managed to WIN!! $ 1166\r\n\r");
  EXPECT_SENT(sent, "Would you like to add a word to the game? (y/N)  ");
  EXPECT_EQ(g.Money(), " 3770");
  EXPECT_EQ(g.WordsFile(), " 3 \r\n 1,BANANA,Sysop\r\n1,APPLE,Sysop\r\n0,CHERRY,Sysop\r\n");
  EXPECT_EQ(g.t.machine.console.bells, 2);  // the local screen rings once per solve prompt
}

TEST(GameDay, MissAndTheQuestionsToSeeTheWord) {
  // $ 2500 at the menu, a side bet of $ 200, a wrong answer with 4 letters hidden.
  struct Case {
    const char* first;
    const char* second;
    bool shown;
    const char* money;
    const char* file;
  };
  for (const Case& c : {Case{"y", "n", false, " 1460", " 1 \r\n0,WORD,Sysop\r\n"},
                        Case{"yes", "", false, " 1460", " 1 \r\n0,WORD,Sysop\r\n"},
                        Case{"Y", "y", true, " 1387", " 1 \r\n-1,WORD,Sysop\r\n"}}) {
    SCOPED_TRACE(std::string(c.first) + "/" + c.second);
    Game g(" 1 \r\n0,WORD,Sysop\r\n");
    std::string sent = g.Play({"1", "", "200", "S", "ward", c.first, c.second, "", "N", "N"});
    EXPECT_SENT(sent, "\r\n\rTOO Bad you missed that one!!\r\n\rYou lose $ 800\r\n\r");
    EXPECT_SENT(sent, "Would you like to see the word you missed (y/N) ? ");
    EXPECT_EQ(Has(sent, "To see the word will cost you $ 73\r\n\r"), std::string(c.first) != "yes");
    EXPECT_EQ(Has(sent, "OK Then... The word That you MISSED was ------=> WORD\r\n\r"), c.shown);
    EXPECT_EQ(g.Money(), c.money);
    EXPECT_EQ(g.WordsFile(), c.file);
  }
}

TEST(GameDay, WrongLengthForcesTheSolveAndAnEmptyAnswerIsTooShort) {
  Game g(" 1 \r\n0,CRANE,Sysop\r\n");
  std::string sent = g.Play({"1", "", "0", "S", "cranes", "", "", "", "crane", "N"});
  EXPECT_EQ(Occurrences(sent, "You must now SOLVE the word"), 3);
  EXPECT_SENT(sent, "Thats Too MANY letters Jane\r\n\rPress [Enter] to continue... ");
  EXPECT_SENT(sent, "Thats not enough letters Jane\r\n\rPress [Enter] to continue... ");
  EXPECT_SENT(sent, "You are NOW playing for $ 220\r\n\r");
  EXPECT_SENT(sent, "There are -=>  2 Different letters left!");
  EXPECT_EQ(Occurrences(sent, "Your Choices Are"), 1);
  EXPECT_NOT_SENT(sent, "Do another");  // words left lowered once for the word
  EXPECT_SENT(sent, "You now have $ 2720\r\n\r");
}

TEST(GameDay, EmptyAnswerToAChosenSolveGoesBackToTheMenu) {
  Game g(" 1 \r\n0,CRANE,Sysop\r\n");
  std::string sent = g.Play({"1", "", "0", "S", "", "q"});
  EXPECT_EQ(Occurrences(sent, "Your Choices Are"), 2);
  EXPECT_SENT(sent, "There are -=>  5 Different letters left!");
}

TEST(GameDay, MissThatGoesBankruptWithAWordLeft) {
  Game g(" 2 \r\n0,PLANT,Sysop\r\n0,GRAPE,Sysop\r\n");
  g.t.call.ledger.startOfCallCopy.money = " 100";
  // Two words for $ 8 leave $ 92 (consonant $ 4); a side bet of $ 90 on PLANT, then a miss:
  // 92 - 50 - 90 - (5 x 4 + 90) = -158.
  std::string sent = g.Play({"2", "", "90", "S", "xxxxx", "", "", "maybe", "", "y", "0", "q"});
  EXPECT_SENT(sent, "You lose $ 110\r\n\r");
  EXPECT_SENT(sent, "Too Bad You don't have enough left to see the word!!\r\n\rPress [Enter] to continue... ");
  EXPECT_NOT_SENT(sent, "Would you like to see the word");
  EXPECT_EQ(Occurrences(sent,
                        "Looks like you went BANKRUPT on that one!!\r\n\r"
                        "Well you still have some words left\r\n\rPress [Enter] to continue... "),
            2);
  EXPECT_EQ(Occurrences(sent, "Do another [Y/n] ? "), 2);
  EXPECT_SENT(sent, "You have $ 0 In Your Bankroll");
  EXPECT_EQ(g.Money(), "0");
  EXPECT_SENT(sent, "Looks like you had a BAD day in the game Jane\r\n\rYou Lost $ 100\r\n\r");
  EXPECT_NOT_SENT(sent, "Now is your chance");  // the turn menu's quit skips the offer
}

TEST(GameDay, BankruptOnTheLastWord) {
  Game g(" 1 \r\n0,PLANT,Sysop\r\n");
  g.t.call.ledger.startOfCallCopy.money = " 100";
  std::string sent = g.Play({"1", "", "90", "S", "xxxxx", "", "", "N"});
  EXPECT_SENT(sent, "Looks like you went BANKRUPT on that one!!\r\n\rWell you can always try again Tommorrow\r\n\r");
  EXPECT_NOT_SENT(sent, "Do another");
  EXPECT_SENT(sent, "Now is your chance to add a word of your own");
}

TEST(GameDay, TurnMenuGuessesAndBets) {
  Game g(" 1 \r\n0,PLANET,Sysop\r\n");
  std::string sent = g.Play({"1", "",     "0", "guess", "",           // not a choice
                             "g", "ab",   "",  "1",     "", "", "z",  // two refusals, an empty answer, a miss
                             "G", "Z",    "",  "e",                   // already used, then a vowel that hits
                             "B", "9999", "",                         // more than the bankroll
                             "B", "100",                              // below the smallest bet: silently refused
                             "B", "1000", "x",                        // a lost bet
                             "q"});
  EXPECT_SENT(sent, "Well what will you do?  guess\r\n\r\r\n\rThats not a proper choice\r\n\rPress [Enter]");
  EXPECT_SENT(sent, "Please enter ONLY ONE letter with NO SPACES!!Press [Enter] to continue... ");
  EXPECT_SENT(sent, "Please only enter letters of the Alphabet!!Press [Enter] to continue... ");
  EXPECT_SENT(sent, "You already used this letter!!\r\n\rPress [Enter] to continue... ");
  EXPECT_EQ(Occurrences(sent, "Enter Your letter -=> "), 7);
  // The miss of Z: $ 2500 - 150; the vowel E at the prices of $ 2350: - 282 + 100.
  EXPECT_SENT(sent, "Your Bankroll is $ 2350\r\n\r");
  EXPECT_SENT(sent, "<G>uess a letter (Cost $ 141 Vowels Cost $ 282)");
  EXPECT_SENT(sent, "Your Bankroll is $ 2168\r\n\r");
  EXPECT_SENT(sent, "There are -=>  5 Different letters left!");
  EXPECT_SENT(sent, "Letters Correctly guessed --=> ....E.\r\n\r");
  EXPECT_SENT(sent, "Sorry Jane, You don't have that much to bet!!\r\n\rPress [Enter]");
  EXPECT_SENT(sent, "( 129 to 5000) -=>  100\r\n\r\n\n\nJane,");
  // X at $ 129, then the lost bet of $ 1000.
  EXPECT_SENT(sent, "Your Bankroll is $ 1039\r\n\r");
  EXPECT_SENT(sent, "Letters You have Used ----=> ____E__________________X_Z\r\n\r");
  EXPECT_SENT(sent, "Letters Still Available --=> ABCD_FGHIJKLMNOPQRSTUVW_Y_\r\n\r");
  // The money text was set before the bet was settled, and the day's result uses it.
  EXPECT_EQ(g.Money(), " 2039");
  EXPECT_SENT(sent, "You Lost $ 565\r\n\r");
}

TEST(GameDay, SideBetRefusalsInTheirOrder) {
  Game g(" 1 \r\n0,CRANE,Sysop\r\n");
  g.t.call.ledger.startOfCallCopy.money = " 10416";  // $ 10000 after the word
  std::string sent = g.Play({"1", "", "20000", "", "6000", "", "-0.5", "", "150.9", "q"});
  const std::string money = std::string(18, ' ') + "You don't have that kind of money to BET!!!\r\n\rPress [Enter]";
  const std::string range = std::string(13, ' ') + "Your Bet must be from 0 to 5000!!! No More, No Less!!Press [Enter]";
  EXPECT_EQ(Occurrences(sent, money), 1);
  EXPECT_EQ(Occurrences(sent, range), 2);
  EXPECT_EQ(Occurrences(sent, "At  5 To 1 odds!!!"), 4);
  EXPECT_SENT(sent, "Your Side Bet could win $ 750\r\n\r");
}

TEST(GameDay, WordOfTwoLettersIsSolvedAtOnce) {
  for (bool remote : {true, false}) {
    SCOPED_TRACE(remote ? "remote" : "local");
    Game g(" 1 \r\n0,ABABA,Sysop\r\n", TestCallOptions{.remote = remote});
    std::string sent = g.Play({"1", "", "0", "ababa", "N"});
    EXPECT_EQ(g.t.machine.console.bells, remote ? 2 : 0);
    EXPECT_EQ(g.Money(), " 2728");  // 2500 + floor(2 x 1.1 x 104): the buying screen's price
    if (!remote) continue;
    EXPECT_SENT(sent, "At  13 To 1 odds!!!");
    EXPECT_NOT_SENT(sent, "Your Choices Are");
    EXPECT_EQ(Occurrences(sent, "There are -=>  2 Different letters left!"), 1);
    EXPECT_SENT(sent, "You must now SOLVE the word -=>  \a.....\r\n\r");
  }
}

// A word of one letter is never forced: guessing it leaves 0 letters and the
// menu. An empty answer to the chosen solve then counts as too short, so the
// forced state pays for 2 letters instead of $ 0.
TEST(GameDay, FullyRevealedWordSolvedAfterAnEmptyAnswerPaysForTwoLetters) {
  Game g(" 1 \r\n0,AAAAA,Sysop\r\n");
  std::string sent = g.Play({"1", "", "0", "G", "a", "S", "", "", "aaaaa", "N", "N"});
  EXPECT_EQ(Occurrences(sent, "Your Choices Are"), 2);
  EXPECT_SENT(sent, "You are NOW playing for $ 0\r\n\r");
  EXPECT_SENT(sent, "There are -=>  0 Different letters left!");
  EXPECT_SENT(sent, "Thats not enough letters Jane\r\n\rPress [Enter] to continue... ");
  // 2500 - 300 + 5 x 100 = 2700 at the menu (word $ 108), then floor(2 x 1.1 x 108).
  EXPECT_SENT(sent, "You are NOW playing for $ 237\r\n\r");
  EXPECT_SENT(sent, "You now have $ 2937\r\n\r");
  EXPECT_EQ(g.WordsFile(), " 1 \r\n 1,AAAAA,Sysop\r\n");
}

// How the day ends: every bought word played without a question after the
// last; the starting money shows no result lines; q to the see-word question
// on the last word skips the offer to add a word.
TEST(GameDay, EndsOfTheDay) {
  struct Case {
    const char* name;
    const char* words;
    const char* startMoney;
    std::initializer_list<const char*> answers;
    int anotherQuestions;
    const char* result;  // nullptr: no result lines
    bool offer;
  };
  for (const Case& c :
       {Case{"both words solved",
             kThreeWords,
             " 2604",
             {"2", "", "0", "S", "banana", "Y", "0", "S", "cherry", "N", "N"},
             1,
             "Looks like you had a GOOD day here Jane",
             true},
        Case{"equal money", " 1 \r\n0,CRANE,Sysop\r\n", " 24", {"1", "", "0", "Q", "N"}, 0, nullptr, false},
        Case{"q to see the word",
             " 1 \r\n0,CRANE,Sysop\r\n",
             " 2604",
             {"1", "", "0", "S", "xxxxx", "q", "N"},
             0,
             "Looks like you had a BAD day in the game Jane",
             false}}) {
    SCOPED_TRACE(c.name);
    Game g(c.words);
    g.t.call.ledger.startOfCallCopy.money = c.startMoney;
    std::string sent = g.Play(c.answers);
    EXPECT_EQ(Occurrences(sent, "Do another [Y/n] ? "), c.anotherQuestions);
    if (c.result)
      EXPECT_SENT(sent, c.result);
    else
      EXPECT_NOT_SENT(sent, "Looks like you had");
    EXPECT_EQ(Has(sent, "Now is your chance to add a word of your own"), c.offer);
    EXPECT_SENT(sent, "Would you like to see the FINAL scores");
  }
}

// The turn menu's quit finishes the call after the day's result, without the
// offer to add a word. A chat the sysop opens on that screen (F7 at one of
// its lines) asks an answer of its own at its continue pause; the call must
// still finish exactly as it does without the chat.
TEST(GameDay, ChatOnTheDaysResultChangesNoDecision) {
  const std::string chat =
      "\r\n\r<Chat Mode Engaged>\r\n\r\r\n\r\r\n\r<Chat Mode Ended>\r\n\rPress [Enter] to continue... \r\n\r";
  std::string sent[2];
  for (bool withChat : {false, true}) {
    SCOPED_TRACE(withChat ? "chat" : "no chat");
    Game g(" 1 \r\n0,CRANE,Sysop\r\n");
    FakeMachine& m = g.t.machine;
    bool opened = false;
    m.serial.onWrite = [&](FakeSerial& serial) {
      if (!withChat || opened || !Has(serial.sent, "You Lost ")) return;
      opened = true;
      m.console.Key(kKeyF7);     // taken at the end of the "You Lost" line
      m.console.Type("\x1b\r");  // the sysop's ESC, then Enter at the chat's pause
    };
    m.clock.onWait = [&](FakeClock&) { g.t.CallerTypes("N\r"); };  // whatever is asked next
    sent[withChat] = g.Play({"1", "", "0", "Q"});
  }
  EXPECT_SENT(sent[0], "You Lost $ 104\r\n\r");
  EXPECT_NOT_SENT(sent[0], "Now is your chance");
  EXPECT_SENT(sent[0], "Would you like to see the FINAL scores (Y/n) ? N\r\n\r");
  const size_t at = sent[1].find(chat);
  ASSERT_NE(at, std::string::npos) << Escaped(sent[1]);
  EXPECT_EQ(Escaped(sent[1].erase(at, chat.size())), Escaped(sent[0]));
}

TEST(GameDay, BuyingScreenRefusals) {
  std::string words = " 25 \r\n";
  for (char c = 'A'; c < 'A' + 25; ++c) words += std::string("0,WORD") + c + ",Sysop\r\n";
  Game g(words.c_str());
  std::string sent = g.Play({"0", "", "21", "", "2.5", "", "abc", "", "", "", "5 apples", ""});
  EXPECT_SENT(sent,
              "You can buy up to  20 words.\r\n\r\r\n\rHow many words would you like to play with today? <1 to 20>  ");
  EXPECT_EQ(Occurrences(sent, "Sorry You must pick a number between 1 and  20\r\n\rPress [Enter] to continue... "), 5);
  EXPECT_SENT(sent, "You have Purchased  5 words, for a total cost of $ 520\r\n\r");
  EXPECT_EQ(g.Money(), " 2084");
}

// No word can be dealt: the caller is told so after four empty lines and
// leaves through FinishCall as usual, with nothing charged, no day's result
// and no offer to add a word; the words file is left alone.
TEST(GameDay, NoWordToDealEndsTheCallAfterTheSorryLine) {
  for (const char* words : {" 0 \r\n", " 2 \r\nU,APPLE,Sysop\r\n1,PEAR,Sysop\r\n", " 1 \r\n0,.....,Sysop\r\n"}) {
    SCOPED_TRACE(words);
    Game g(words);
    std::string sent = g.Play({"", "N"});
    // A plain caller: the cleared screen's three line feeds, four empty lines.
    EXPECT_EQ(sent.rfind("\n\n\n\r\n\r\r\n\r\r\n\r\r\n\rSorry, there are no words to play today!!\r\n\r"
                         "Press [Enter] to continue... \r\n\r",
                         0),
              0u)
        << Escaped(sent);
    EXPECT_NOT_SENT(sent, "words available");
    EXPECT_NOT_SENT(sent, "Looks like you had");
    EXPECT_NOT_SENT(sent, "Now is your chance");
    EXPECT_SENT(sent, "Would you like to see the FINAL scores");
    EXPECT_SENT(sent, "Closing the ");
    EXPECT_SENT(sent, "Please wait for the BBS to reload . . .");
    EXPECT_EQ(g.Money(), " 2604");
    EXPECT_EQ(g.WordsFile(), words);
  }
}

// The offer counts every record; a purchase beyond the words that can be
// dealt is cut down to them and charged for them only.
TEST(GameDay, PurchaseCutToTheWordsThatCanBeDealt) {
  struct Case {
    const char* words;
    const char* buy;
    const char* bought;
    const char* money;
  };
  for (const Case& c : {Case{kThreeWords, "3", "You have Purchased  2 words, for a total cost of $ 208", " 2396"},
                        Case{" 3 \r\nU,APPLE,Sysop\r\n1,PEAR,Sysop\r\n0,MELON,Sysop\r\n", "2",
                             "You have Purchased  1 word, for a total cost of $ 104", " 2500"}}) {
    Game g(c.words);
    std::string sent = g.Play({c.buy, ""});
    EXPECT_SENT(sent, "You can buy up to  3 words.");
    EXPECT_SENT(sent, c.bought);
    EXPECT_EQ(Occurrences(sent, "Sorry You must pick"), 0);
    EXPECT_SENT(sent, std::string("You now have $") + c.money + " Left");
  }
}

TEST(GameDay, BadWordsFileGoesToTheTrap) {
  struct Case {
    const char* words;
    int error;
  };
  // A plain list of words, given by mistake, has no count at all.
  for (const Case& c : {Case{nullptr, kErrFileNotFound}, Case{" 3 \r\n0,ONE,A\r\n", kErrPastEndOfFile},
                        Case{"APPLE\r\nBANANA\r\nCHERRY\r\n", kErrPastEndOfFile}, Case{"", kErrPastEndOfFile}}) {
    Game g(c.words ? c.words : "");
    if (!c.words) g.t.machine.disk.Erase("SPELSTAK.dat");
    EXPECT_DOOR_ERROR(BeginGame(g.t.call), c.error);
    EXPECT_EQ(g.t.Sent(), "");
  }
  // The sysop's log says which file, and what is wrong with it.
  Game g("APPLE\r\nBANANA\r\n");
  EXPECT_EQ(RaisedError([&] { BeginGame(g.t.call); }).detail,
            "cannot read SPELSTAK.dat: its first line holds no count (a plain list of words?)");
}

TEST(GameDay, ThousandsOfRefusedAnswersInOneCall) {
  Game g(kThreeWords);
  // 5000 refusals over four screens, each with its pause where it has one.
  std::string keys;
  for (int i = 0; i < 1000; ++i) keys += "0\r\r";  // no words bought
  keys += "1\r\r";
  for (int i = 0; i < 1000; ++i) keys += "-1\r\r";  // a side bet out of range
  keys += "0\rg\r";
  for (int i = 0; i < 1000; ++i) keys += "\r";  // no letter
  keys += "z\r";
  for (int i = 0; i < 2000; ++i) keys += "x\r\r";  // not a choice
  keys += "q\r";
  // The depth of the stack at every write to the caller: a screen shown
  // again by calling itself would sink it by a frame or more per refusal.
  uintptr_t deepest = UINTPTR_MAX, shallowest = 0;
  g.t.machine.serial.onWrite = [&](FakeSerial&) {
    uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    deepest = std::min(deepest, here);
    shallowest = std::max(shallowest, here);
  };
  std::string sent = g.PlayKeys(keys);
  EXPECT_LT(shallowest - deepest, 256u * 1024);
  EXPECT_EQ(Occurrences(sent, "Sorry You must pick a number between"), 1000);
  EXPECT_EQ(Occurrences(sent, "Your Bet must be from 0 to 5000"), 1000);
  EXPECT_EQ(Occurrences(sent, "Enter Your letter -=> "), 1001);
  EXPECT_EQ(Occurrences(sent, "Thats not a proper choice"), 2000);
  EXPECT_SENT(sent, "Well what will you do?  q\r\n\r");
  EXPECT_SENT(sent, "You Lost $ 254\r\n\r");  // the word and the letter Z
}

}  // namespace
}  // namespace spelstak
