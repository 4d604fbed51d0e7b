/*
 * Prepares a fake machine for one run of the door and checks what the run leaves on its disk. A
 * target lays out the files first, then puts its own input over one of them, sets what a wait
 * does, runs the door and checks last; a failed check aborts the process.
 */
#include "fuzz_machine.h"

#include <cstdio>
#include <cstdlib>

#include "door/door_error.h"
#include "game/word_list.h"
#include "ledger/players_file.h"
#include "support/config_file.h"

namespace spelstak::fuzz {

std::string ConfigText(const std::string& limit) {
  return ConfigFile{}
      .Board("Fuzz Board")
      .Sysop("john", "smith")
      .Drop(kDropName)
      .Bulletins("BULL.ANS", "BULL.TXT")
      .Limit(limit)
      .Text();
}

std::string DropText(const std::string& userName, bool ansi) {
  return "x\r\n" + userName + "\r\n\r\n\r\n2400\r\n1\r\n30\r\n\r\n\r\n" + (ansi ? "TRUE" : "FALSE") + "\r\n10\r\n";
}

void LayOutFiles(FakeMachine& m) {
  m.disk.Put(kConfigName, ConfigText());
  m.disk.Put("SPELSTAK.cfg", ConfigText());
  m.disk.Put(kDropName, DropText());
  m.disk.Put("SPELSTAK.dat", " 3 \r\n0,LANTERN,John Smith\r\n 1,HARBOUR,Sysop\r\n-1,PILGRIM,Sysop\r\n");
  m.disk.Put("SPELSTAK.INS", "How to play.\r\nGuess the letters.\r\n");
}

void HangUpAtFirstWait(FakeMachine& m) {
  // The hook holds a reference to m, so m must outlive the call.
  m.clock.onWait = [&m](FakeClock&) {
    m.console.hangup = true;
    m.serial.carrier = false;
  };
}

void Fail(const std::string& what, std::string_view detail) {
  std::fprintf(stderr, "%s: %s\n", what.c_str(), Escaped(std::string(detail)).c_str());
  std::abort();
}

void CheckDataFilesRead(FakeMachine& m) {
  if (m.disk.locksHeld != 0) Fail("a lock is still held after the call");
  // The players file is checked only if present, as LayOutFiles writes none.
  if (m.disk.Has("SPELSTAK.PLY")) {
    const std::string players = m.disk.File("SPELSTAK.PLY");
    try {
      ParsePlayersFile(players);
    } catch (const DoorError& e) {
      Fail("the players file left behind does not read (error " + std::to_string(e.number) + ")", players);
    }
  }
  WordList list;
  const std::string words = m.disk.File("SPELSTAK.dat");
  if (!ParseWordsFile(words, &list)) Fail("the words file left behind does not read", words);
}

}  // namespace spelstak::fuzz
