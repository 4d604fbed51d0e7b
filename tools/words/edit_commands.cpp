/*
 * Carries out add, remove, hold and release on the words file. EditWordsFile hands one callback to
 * ChangeWordsFile, which calls it with the list read under the lock and writes that list back once
 * the callback returns. Each command goes through all its operands before it touches the list, so
 * a refusal on the last word still finds nothing altered.
 */
#include "words/edit_commands.h"

#include <set>
#include <vector>

#include "game/new_word_check.h"
#include "text/text_util.h"
#include "words/locked_change.h"
#include "words/tool_failure.h"

namespace spelstak {

namespace {

// Each text finishes a sentence that AddWords starts with the word itself, as in "KAAS is shorter
// than 5 letters".
const char* FaultText(NewWordFault fault) {
  switch (fault) {
    case NewWordFault::kTooShort: return "is shorter than 5 letters";
    case NewWordFault::kTooLong: return "is longer than 253 letters";
    case NewWordFault::kRefusedCharacter: return "holds a blank, \"-\", \"_\", comma or double quote";
    case NewWordFault::kNoLetterToGuess: return "holds no letter A-Z";
    case NewWordFault::kNone: break;
  }
  return "";
}

// The slots holding the word, as typed or in capitals.
std::vector<int> SlotsOf(const WordList& list, const std::string& typed) {
  const std::string upper = UpperCase(typed);
  std::vector<int> slots;
  // Slots count from 1. Typed as Kaas, a word matches records Kaas and KAAS, but not kaas.
  for (int i = 1; i <= list.count; ++i)
    if (list.Word(i) == typed || list.Word(i) == upper) slots.push_back(i);
  return slots;
}

void AddWords(const WordsOptions& o, WordList& list) {
  std::set<std::string> adding;
  for (const std::string& typed : o.operands) {
    const std::string word = UpperCase(typed);
    const NewWordFault fault = CheckNewWord(word);
    if (fault != NewWordFault::kNone) Refuse(o.file + ": " + word + " " + FaultText(fault) + "; nothing changed");
    // The set catches a word given twice in one command, which the list can't show yet: for "molen
    // MOLEN" the second insert of MOLEN fails.
    if (!SlotsOf(list, word).empty() || !adding.insert(word).second)
      Refuse(o.file + ": " + word + " is already there; nothing changed");
  }
  // Adding waits for a second loop, so that every word has passed first.
  for (const std::string& typed : o.operands) {
    list.Add("0", UpperCase(typed), "Sysop");
  }
}

// Every record of every word given, each word required to be there.
std::set<int> SlotsOfAll(const WordsOptions& o, const WordList& list) {
  // A set, because two operands can lead to the same record; each slot then turns up once.
  std::set<int> slots;
  for (const std::string& typed : o.operands) {
    std::vector<int> found = SlotsOf(list, typed);
    if (found.empty()) Refuse(o.file + ": " + UpperCase(typed) + " is not there; nothing changed");
    slots.insert(found.begin(), found.end());
  }
  return slots;
}

void RemoveWords(const WordsOptions& o, WordList& list) {
  // The slots are gathered first and the rest copied to a new list, since slot numbers shift as
  // words go: without slot 2 of 3, the old slot 3 becomes 2.
  const std::set<int> gone = SlotsOfAll(o, list);
  WordList kept;
  for (int i = 1; i <= list.count; ++i)
    if (!gone.count(i)) kept.Add(list.Score(i), list.Word(i), list.AddedBy(i));
  list = std::move(kept);
}

void ScoreWords(const WordsOptions& o, WordList& list, const char* score) {
  for (int slot : SlotsOfAll(o, list)) list.SetScore(slot, score);
}

}  // namespace

std::string EditWordsFile(ToolPlatform& p, const WordsOptions& o) {
  const std::string& c = o.command;
  // Words added to no file yet make one, as build would.
  const bool createMissing = c == "add";
  ChangeWordsFile(p, o.file, o.lockWaitSeconds, createMissing, [&](WordList& list) {
    if (c == "add")
      AddWords(o, list);
    else if (c == "remove")
      RemoveWords(o, list);
    else
      ScoreWords(o, list, c == "hold" ? "U" : "0");
  });
  // The summary counts the words given, not the records changed; one word may stand in several
  // records.
  const char* done = c == "add" ? "added" : c == "remove" ? "removed" : c == "hold" ? "held back" : "released";
  return o.file + ": " + std::to_string(o.operands.size()) + (o.operands.size() == 1 ? " word " : " words ") + done;
}

}  // namespace spelstak
