// The words tool's command line: the command, its words or lists, and the
// options, each checked for the command it goes with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace spelstak {

struct WordsOptions {
  std::string file = "SPELSTAK.dat";  // -f FILE
  std::string command;                // build, list, add, ... (empty with --help/--version)
  std::vector<std::string> operands;  // the lists of build, the words of add, remove, hold, release
  int minLetters = 5;
  int maxLetters = 253;
  std::string excludeFile;
  long limit = -1;  // -1: keep every word
  bool seeded = false;
  uint64_t seed = 0;
  bool force = false;
  bool heldOnly = false;
  bool lowerOnly = false;    // build --lower-only: only entries written all in small letters
  bool callersOnly = false;  // list --callers: only the words callers added, newest first
  std::string configFile;    // list --callers --config FILE: whose name is the sysop's
  double lockWaitSeconds = 10;
  bool help = false;
  bool version = false;
};

// Throws ToolFailure (exit 2) for an unknown command or option, a missing or
// malformed value, or an option the command does not take.
WordsOptions ParseWordsCommandLine(const std::vector<std::string>& args);

// The --help text.
const char* WordsUsage();

}  // namespace spelstak
