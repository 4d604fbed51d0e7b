// Whole games of the built door over a pseudo-terminal as COM port 1, with a
// one-word words file so the draw is known: every answer is typed ahead at
// once (the door reads them prompt by prompt), then the game's lines are
// checked byte for byte, with the words and players files left behind.
#include <gtest/gtest.h>

#include "e2e/ansi_text.h"
#include "e2e/door_process.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

// ReadAnswer's blank prompt, the echo of the answer and the end of the answer.
std::string Answer(const std::string& typed) {
  std::string s = kReset + " " + kReset;
  for (char c : typed) s += kReset + std::string(1, c) + kReset;
  return s + WhiteLine();
}

struct GameCall {
  bool ansi;
  std::string keys;                // typed ahead from the welcome screen on
  std::vector<std::string> lines;  // must each be received, in this order
  std::string wordsFile;           // SPELSTAK.dat at the end
  std::string money;               // the caller's money in SPELSTAK.PLY
};

void Play(const GameCall& c) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  door.WriteFile("door.cfg", ConfigFile{}
                                 .FirstLine("unused")
                                 .Bbs("spitfire")
                                 .Sysop("john", "SMITH")
                                 .Drop(door.Dir() + "/Drop.Sys")
                                 .EndMark()
                                 .Text());
  door.WriteFile("Drop.Sys", std::string("1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\n") +
                                 (c.ansi ? "TRUE" : "FALSE") + "\r\n10\r\n");
  door.WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
  door.Send(c.keys);
  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {"door.cfg"}));
  EXPECT_EQ(door.WaitExit(20), 0);

  size_t at = 0;
  for (const std::string& line : c.lines) {
    size_t found = door.received.find(line, at);
    ASSERT_NE(found, std::string::npos) << "missing after byte " << at << ": " << Escaped(line)
                                        << "\nin: " << Escaped(door.received.substr(at));
    at = found + line.size();
  }
  if (!c.ansi) {
    EXPECT_EQ(door.received.find('\x1b'), std::string::npos);
  }
  EXPECT_EQ(Escaped(door.ReadFile("SPELSTAK.dat")), Escaped(c.wordsFile));
  const std::string players = door.ReadFile("SPELSTAK.PLY");
  size_t record = players.find("Jane Doe,");
  ASSERT_NE(record, std::string::npos) << Escaped(players);
  EXPECT_NE(players.find(c.money, record), std::string::npos) << Escaped(players);
}

// A new player ($ 2500) buys the one word ($ 100), bets $ 500 on N, which
// leaves two letters and forces the solve, wins, and adds a word.
TEST(GameCall, AnsiCallerWinsWithABetAndAddsAWord) {
  Play({true,
        "\r\rB\r1\r\r0\rB\r500\rN\rbanana\rY\rA\rnotebook\rY\r\rN\r",
        {Magenta("You have Purchased ") + Yellow(" 1") + Magenta(" word, for a total cost of ") + Yellow("$ 100") +
             WhiteLine(),
         Red("How much would like to place on a SIDE bet ?") + Yellow(" <0 - 5000> ") + Answer("0"),
         Ansi("1;34;40m", "Well what will you do? ") + Answer("B") + WhiteLine() +
             Red("How much do you want to bet on your NEXT letter being right?") + WhiteLine() +
             Yellow("( 144 to 5000) -=> ") + Answer("500"),
         kReset + "Enter Your letter -=>  " + kReset,
         // 2400 - 144 + 2 x 100, and the bet won: + 2 x 500.
         Green("Your Bankroll is ") + Yellow("$ 3456") + WhiteLine(),
         Red("There are -=> ") + Yellow(" 2") + Red(" Different letters left!") + WhiteLine() + WhiteLine() +
             Magenta("\aYou must now SOLVE the word -=>  \a") + Red("..N.N.") + WhiteLine() +
             Yellow("\aWhat is this word ? ---------=> \a") + Answer("banana"),
         Cyan("Looks like you got this one right!!") + WhiteLine() + Magenta("You now have ") + Yellow("$ 3667") +
             WhiteLine(),
         Green("Looks like you had a GOOD day here Jane") + WhiteLine() + Magenta("You managed to WIN!! ") +
             Yellow("$ 1167") + WhiteLine(),
         Red("If you try to add a word that is already here you will be penalized") + Yellow("$ 36") + WhiteLine(),
         WhiteLine("Looks like that word is ok. Hope you don't forget it Jane.") + Magenta("Looks like there are ") +
             Yellow(" 6") + Magenta(" different letters in that word!") + WhiteLine() +
             WhiteLine("You get $ 2200 for that word!!") + Green("You leave the game today with ") + Yellow("$ 5867") +
             WhiteLine()},
        // The solve wrote " 1"; adding the word re-read it, as the reader does, without the blank.
        " 2 \r\n1,BANANA,John Smith\r\n0,NOTEBOOK,Jane Doe\r\n",
        " 5867,"});
}

// A plain caller misses the word by choice with three letters hidden, pays
// to see it, and declines to add a word.
TEST(GameCall, PlainCallerMissesAndPaysToSeeTheWord) {
  Play({false,
        "\r\rB\r1\r\r0\rS\rBANANO\rY\rY\r\rN\rN\r",
        {"\aYou must now SOLVE the word -=>  \a......\r\n\r\aWhat is this word ? ---------=> \a BANANO\r\n\r",
         // 2400 - 3 x 10 - (3 x 144): 1938; seeing it costs floor(1938 x 0.05).
         "\r\n\rTOO Bad you missed that one!!\r\n\rYou lose $ 432\r\n\r"
         "Would you like to see the word you missed (y/N) ? Y\r\n\r"
         "To see the word will cost you $ 96\r\n\r"
         "Do you STILL want to see the word (y/N) ? Y\r\n\r"
         "OK Then... The word That you MISSED was ------=> BANANA\r\n\rPress [Enter] to continue... \r\n\r",
         "Looks like you had a BAD day in the game Jane\r\n\rYou Lost $ 658\r\n\r",
         "Would you like to add a word to the game? (y/N)  N\r\n\r"},
        " 1 \r\n-1,BANANA,John Smith\r\n",
        " 1842,"});
}

}  // namespace
}  // namespace spelstak
