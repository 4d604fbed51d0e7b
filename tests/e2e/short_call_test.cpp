// A short remote call of the built door over a pseudo-terminal as COM port 1:
// the ANSI caller's exact bytes from start-up through the welcome screen's
// pause, answers to whatever pauses and questions follow until the menu, "Q",
// and the exact closing messages at the very end, then exit status 0.
#include <gtest/gtest.h>

#include "e2e/ansi_text.h"
#include "e2e/door_process.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

// n must not be negative: the cast would turn it into a huge length.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

std::string WelcomeUpToThePause() {
  std::string s = kClear;
  for (int i = 0; i < 4; ++i) s += WhiteLine();
  s += White(Blanks(29)) + Ansi("1;31;40m", "Welcome to Spellstake") + WhiteLine();
  s += White(Blanks(35)) + Ansi("1;35;40m", "Ver. 3.0") + WhiteLine();
  // Four empty rows, the title and the version fill rows 1 to 6, so these 17 blank rows run from 7
  // to 23 and the pause lands on row 24.
  for (int line = 7; line <= 23; ++line) s += White(Blanks(39)) + WhiteLine();
  s += White("Press ") + Ansi("1;32;40m", "[") + Ansi("1;33;40m", "Enter") + Ansi("1;32;40m", "]") +
       Ansi("1;36;40m", " to continue...") + White(" ");
  return s;
}

// The board name is ConfigFile's default, as the test sets none; changing that default breaks this
// text.
std::string Closing() {
  return Ansi("1;36;40m", "Closing the ") + Ansi("1;32;40m", "Spellstake") + Ansi("1;36;40m", " DOOR . . .") +
         WhiteLine() + Ansi("1;35;40m", "Returning to ") + Ansi("1;31;40m", "The Board.") + WhiteLine() +
         Ansi("1;32;40m", "Please wait for the BBS to reload . . .") + WhiteLine();
}

TEST(ShortCall, AnsiCallerFromStartUpToClose) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  // The type is in lower case on purpose: the door must take it just as it takes SPITFIRE.
  door.WriteFile("door.cfg", ConfigFile{}
                                 .FirstLine("unused")
                                 .Bbs("spitfire")
                                 .Sysop("john", "SMITH")
                                 .Drop(door.Dir() + "/Drop.Sys")
                                 .EndMark()
                                 .Text());
  // The tenth line, TRUE, makes this an ANSI caller; the plain calls have FALSE there.
  door.WriteFile("Drop.Sys", "1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\nTRUE\r\n10\r\n");
  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {"door.cfg"}));

  const std::string welcome = WelcomeUpToThePause();
  // The last 20 bytes only show that the pause has come; the comparison below then covers
  // everything received since start-up.
  ASSERT_TRUE(door.ReadUntil(welcome.substr(welcome.size() - 20))) << Escaped(door.received);
  EXPECT_EQ(Escaped(door.received), Escaped(welcome));
  door.Send("\r");

  // Continue pauses until the menu, then quit without the final scores.
  const std::string prompt = White(" ");
  // Starting behind the welcome keeps its own pause, already answered, from being found again.
  size_t pos = door.received.size();
  bool quit = false;
  // Only reads that bring nothing count towards the 100, so slow but steady output does not end
  // the loop.
  for (int wait = 0; wait < 100 && !quit;) {
    size_t menu = door.received.find("What will it be?", pos);
    size_t pause = door.received.find("to continue...", pos);
    // The text can arrive before its prompt, so a key is sent only once the white blank after the
    // text is there too.
    size_t menuPrompt = menu == std::string::npos ? menu : door.received.find(prompt, menu);
    size_t pausePrompt = pause == std::string::npos ? pause : door.received.find(prompt, pause);
    if (menuPrompt != std::string::npos) {
      door.Send("Q\r");
      pos = menuPrompt + prompt.size();
      quit = true;
    } else if (pausePrompt != std::string::npos) {
      door.Send("\r");
      // Moving past the answered prompt stops the next round from sending a second Enter for it.
      pos = pausePrompt + prompt.size();
    } else if (!door.ReadMore(0.1)) {
      ++wait;
    }
  }
  ASSERT_TRUE(quit) << Escaped(door.received.substr(pos));
  ASSERT_TRUE(door.ReadUntil("(Y/n) ?", pos)) << Escaped(door.received.substr(pos));
  door.Send("N\r");

  EXPECT_EQ(door.WaitExit(), 0);
  const std::string closing = Closing();
  ASSERT_GE(door.received.size(), closing.size());
  // Cutting the tail to the length of the closing text makes any byte sent after it fail the test.
  EXPECT_EQ(Escaped(door.received.substr(door.received.size() - closing.size())), Escaped(closing));
  EXPECT_NE(door.ReadFile("SPELSTAK.PLY").find("Jane Doe"), std::string::npos);
}

}  // namespace
}  // namespace spelstak
