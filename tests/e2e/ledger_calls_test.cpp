// Four calls of the built door in one data directory with two plays a day
// allowed: an ANSI caller seeds the players file, a plain caller joins as a
// new player, the first caller comes back (play 2, final scores, bulletins),
// and his third call is turned away. The caller's bytes of the lookup and the
// refusal, and the players file, day file and plain bulletin, byte for byte.
#include <gtest/gtest.h>

#include "e2e/ansi_text.h"
#include "e2e/door_process.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

std::string Row(const std::string& name, const std::string& money, const std::string& date) {
  std::string line = name + ",";
  line.append(14 - line.size() % 14, ' ');
  line += money + ",";
  line.append(14 - line.size() % 14, ' ');
  return line + date + "\r\n";
}

std::string DropFile(const std::string& name, bool ansi) {
  return "1\r\n" + name + "\r\n\r\n\r\n2400\r\n1\r\n45\r\n\r\n\r\n" + (ansi ? "TRUE" : "FALSE") + "\r\n10\r\n";
}

class LedgerCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(door.Ready());
    door.WriteFile("door.cfg", ConfigFile{}
                                   .FirstLine("unused")
                                   .Sysop("john", "smith")
                                   .Bulletins("NONE", "scores.bul")
                                   .Limit("2")
                                   .EndMark()
                                   .Text());
  }

  // Reads until `text` arrives after `from` (true), or the closing messages
  // or the deadline come first (false).
  bool Await(const std::string& text, size_t from) {
    for (int wait = 0; wait < 100; ++wait) {
      if (door.received.find(text, from) != std::string::npos) return true;
      if (door.received.find("reload . . .", from) != std::string::npos) return false;
      door.ReadMore(0.1);
    }
    return false;
  }

  // One call to its end: Enter at each pause, "Q" at the menu, `finalScores`
  // at the final scores question. The door's exit status.
  int Call(const std::string& name, bool ansi, const std::string& finalScores) {
    door.WriteFile("DROP.SYS", DropFile(name, ansi));
    door.received.clear();
    if (!door.Start(SPELSTAK_BINARY, {"door.cfg"})) return -1;
    size_t pos = 0;
    const std::pair<std::string, std::string> steps[] = {{"to continue...", "\r"},
                                                         {"to continue...", "\r"},
                                                         {"What will it be?", "Q\r"},
                                                         {"(Y/n) ?", finalScores + "\r"}};
    for (const auto& [prompt, reply] : steps) {
      if (!Await(prompt, pos)) return door.WaitExit();
      pos = door.received.find(prompt, pos) + 1;
      door.Send(reply);
    }
    if (finalScores != "N" && Await("to continue...", pos)) door.Send("\r");
    return door.WaitExit();
  }

  // The date the door used, from the day file it rewrote for the day.
  std::string Today() { return door.ReadFile("SPELSTAK.DAY").substr(0, 10); }

  e2e::DoorProcess door;
};

TEST_F(LedgerCalls, SeedJoinReturnAndRefuse) {
  ASSERT_EQ(Call("Jane Doe", true, "N"), 0) << Escaped(door.received);
  std::string today = Today();
  const std::string seeded = " 2 \r\n" + Row("Position Open", "0", today) + Row("Position Open", "0", today) +
                             Row("Sysop", "2500", today) + Row("Jane Doe", "2500", today);
  EXPECT_EQ(Escaped(door.ReadFile("SPELSTAK.PLY")), Escaped(seeded));
  std::string stats = kClear + White("") + Red(" Your statistics are:") + WhiteLine() + White("Name ------------=> ") +
                      Cyan("Jane Doe") + WhiteLine() + Red("Money -----------=> ") + Cyan("$2500") + WhiteLine() +
                      Blue("Last Played -----=> ") + Cyan(today) + WhiteLine(" Today !") + Red("You are allowed ") +
                      Yellow("2") + Red(" play(s) per day!!") + WhiteLine() + Green("This is play number") +
                      Yellow(" 1") + WhiteLine() + White("Press ");
  EXPECT_NE(door.received.find(stats), std::string::npos) << Escaped(door.received);

  // A plain caller not in the file: two cleared screens, ten empty lines, the new-player lines.
  ASSERT_EQ(Call("Al Plain", false, "N"), 0) << Escaped(door.received);
  today = Today();
  std::string joined = "\n\n\n\n\n\n";
  for (int i = 0; i < 10; ++i) joined += "\r\n\r";
  joined +=
      "Your name was not found among the players\r\n\rYou will start out with an account of $2500\r\n\r"
      " Your statistics are:\r\n\rName ------------=> Al Plain\r\n\rMoney -----------=> $2500\r\n\r"
      "Last Played -----=> " +
      today +
      " Today !\r\n\rYou are allowed 2 play(s) per day!!\r\n\r"
      "This is play number 1\r\n\rPress [Enter] to continue...";
  EXPECT_NE(door.received.find(joined), std::string::npos) << Escaped(door.received);
  EXPECT_EQ(door.ReadFile("SPELSTAK.PLY").substr(0, 5), " 3 \r\n");

  // Back for play 2, with the final scores and the bulletin.
  ASSERT_EQ(Call("Jane Doe", true, "y"), 0) << Escaped(door.received);
  today = Today();
  EXPECT_NE(door.received.find(Green("This is play number") + Yellow(" 2")), std::string::npos);
  EXPECT_NE(door.received.find(White("  2 Jane Doe                        $2,500     " + today)), std::string::npos)
      << Escaped(door.received);
  const std::string players = door.ReadFile("SPELSTAK.PLY");
  std::string bulletin = std::string(11, ' ') + "\xD6" + std::string(58, '\xC4') + "\xB7\r\n";
  auto framed = [](std::string content) {
    content.resize(58, ' ');
    return std::string(11, ' ') + "\xBA" + content + "\xBA\r\n";
  };
  bulletin += framed(std::string(26, ' ') + "Spellstake");
  bulletin += framed(std::string(22, ' ') + "Best Score Ever");
  bulletin += framed(" Position Open" + std::string(23, ' ') + "$0     " + today);
  bulletin += framed(std::string(19, ' ') + "Last Months Top Score");
  bulletin += framed(" Position Open" + std::string(23, ' ') + "$0     " + today);
  bulletin += framed("");
  const char* names[] = {"Sysop", "Jane Doe", "Al Plain"};
  for (int j = 1; j <= 3; ++j) {
    std::string name = names[j - 1];
    bulletin += framed("  " + std::to_string(j) + " " + name + std::string(25 - name.size(), ' ') +
                       "       $2,500     " + today + " ");
  }
  for (int j = 4; j <= 9; ++j) bulletin += framed("  " + std::to_string(j));
  bulletin += framed(" 10");
  bulletin += std::string(11, ' ') + "\xC8" + std::string(58, '\xCD') + "\xBC\r\n";
  EXPECT_EQ(Escaped(door.ReadFile("scores.bul")), Escaped(bulletin));

  // The third call of the day: refused before the welcome, recorded, nothing saved.
  door.WriteFile("scores.bul", "old");
  ASSERT_EQ(Call("Jane Doe", true, "N"), 0) << Escaped(door.received);
  const std::string refusal = Green("Sorry you can only play this door ") + Yellow("2") + Green(" time(s) a day!!") +
                              WhiteLine() + Green("You will be able to play again tommorrow") + WhiteLine() +
                              Cyan("Closing the ");
  EXPECT_NE(door.received.find(refusal), std::string::npos) << Escaped(door.received);
  EXPECT_EQ(door.received.find("Welcome"), std::string::npos);
  EXPECT_EQ(door.ReadFile("SPELSTAK.PLY"), players);
  EXPECT_EQ(door.ReadFile("scores.bul"), "old");
  EXPECT_EQ(Escaped(door.ReadFile("SPELSTAK.DAY")),
            Escaped(today + "\r\nJane Doe\r\nAl Plain\r\nJane Doe\r\nJane Doe\r\n"));
}

}  // namespace
}  // namespace spelstak
