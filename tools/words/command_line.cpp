/*
 * Reads the command line of spelstak-words in two passes. ScanCommandLine walks the arguments and
 * hands options to a callback, which sets the fields and takes values; the names given are
 * gathered in a set. CheckOptionsFit then compares that set with the command, which may stand
 * after its options and so is not known for certain during the first pass. Errors go through
 * Usage, which throws.
 */
#include "words/command_line.h"

#include <charconv>
#include <set>

#include "common/option_values.h"
#include "game/new_word_check.h"
#include "words/tool_failure.h"

namespace spelstak {

namespace {

const std::set<std::string> kCommands = {"build", "list", "add", "remove", "hold", "release", "check", "stats"};
// The commands that write the file and so accept --wait.
const std::set<std::string> kChanges = {"build", "add", "remove", "hold", "release"};
// CheckOptionsFit refuses an option that is in neither this table nor the next, -f and --wait
// apart, so a new option has to be entered here as well as where it is read.
const std::set<std::string> kBuildOptions = {"--min",  "--max",   "--exclude",   "--limit",
                                             "--seed", "--force", "--lower-only"};
const std::set<std::string> kListOptions = {"--held", "--callers", "--config"};

[[noreturn]] void Usage(const std::string& problem) {
  throw ToolFailure{kExitTrouble, problem + " (see spelstak-words --help)"};
}

long WholeNumber(const std::string& option, const std::string& text, long lowest, long highest) {
  return WholeNumberOption(option, text, lowest, highest, Usage);
}

uint64_t Seed(const std::string& text) {
  uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use and accepts no plus sign or leading
  // blank. Comparing `end` refuses "12x", and the error code refuses a number above
  // 18446744073709551615.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    Usage("--seed takes a whole number, not \"" + text + "\"");
  return value;
}

// Takes the option's value (the next argument) or complains.
const std::string& ValueOf(const std::vector<std::string>& args, size_t* i) { return OptionValue(args, i, Usage); }

// Checks that every option given fits the command.
void CheckOptionsFit(const WordsOptions& o, const std::set<std::string>& given) {
  // Passes -f with any command, --wait with those that change the file, and the others with their
  // own command: "list --seed 3" is refused.
  for (const std::string& option : given) {
    bool fits = option == "-f" || (kBuildOptions.count(option) && o.command == "build") ||
                (kListOptions.count(option) && o.command == "list") ||
                (option == "--wait" && kChanges.count(o.command));
    if (!fits) Usage(option + " does not go with " + o.command);
  }
  // Tested after the scan, so the order of the two options does not matter. It also catches one
  // option against the default of the other: with the shortest at 5, --max 4 alone is refused.
  if (o.minLetters > o.maxLetters) Usage("--min is more than --max");
  // The loop has already tied --config to list; it also needs --callers, whose sysop name it
  // supplies.
  if (given.count("--config") && !o.callersOnly) Usage("--config goes with list --callers");
  const bool takesWords = o.command == "build" || o.command == "add" || o.command == "remove" || o.command == "hold" ||
                          o.command == "release";
  if (takesWords && o.operands.empty())
    Usage(o.command + (o.command == "build" ? " needs at least one word list" : " needs at least one word"));
  // Reached by list, check and stats, and operands[0] exists because the list was just found not
  // empty.
  if (!takesWords && !o.operands.empty()) Usage(o.command + " takes no word: \"" + o.operands[0] + "\"");
}

// Options that stand alone; false when `a` is none of them.
bool TakeFlag(const std::string& a, WordsOptions* o) {
  // Maps the name to the field it sets; a null pointer means the name is not a flag, and the
  // result passes that on to the scan.
  bool* flag = a == "--help"         ? &o->help
               : a == "--version"    ? &o->version
               : a == "--force"      ? &o->force
               : a == "--held"       ? &o->heldOnly
               : a == "--lower-only" ? &o->lowerOnly
               : a == "--callers"    ? &o->callersOnly
                                     : nullptr;
  if (flag) *flag = true;
  return flag != nullptr;
}

// An option with its value (the next argument).
void TakeValued(const std::string& a, const std::string& value, WordsOptions* o) {
  if (a == "-f") {
    o->file = value;
  } else if (a == "--min") {
    // Both lengths are held to kLongestNewWord, so build cannot be asked for words longer than
    // that.
    o->minLetters = static_cast<int>(WholeNumber(a, value, 1, kLongestNewWord));
  } else if (a == "--max") {
    o->maxLetters = static_cast<int>(WholeNumber(a, value, 1, kLongestNewWord));
  } else if (a == "--exclude") {
    o->excludeFile = value;
  } else if (a == "--config") {
    o->configFile = value;
  } else if (a == "--limit") {
    o->limit = WholeNumber(a, value, 1, 100000000);
  } else if (a == "--seed") {
    // A separate flag, because 0 is a valid seed and must differ from no seed at all, for which
    // BuildWordsFile uses the clock.
    o->seeded = true;
    o->seed = Seed(value);
  } else {
    // What is left is --wait. A name added to kValuedOptions without a branch above would end up
    // here and change the lock wait.
    o->lockWaitSeconds = static_cast<double>(WholeNumber(a, value, 0, 3600));
  }
}

// Membership decides whether the next argument is consumed as a value; names not listed go to
// TakeFlag.
const std::set<std::string> kValuedOptions = {"-f",      "--min",  "--max",  "--exclude",
                                              "--limit", "--seed", "--wait", "--config"};

}  // namespace

WordsOptions ParseWordsCommandLine(const std::vector<std::string>& args) {
  WordsOptions o;
  std::set<std::string> given;
  ScanCommandLine(
      args, kCommands, &o, &given,
      [&](const std::string& a, size_t* i) {
        if (!kValuedOptions.count(a)) return TakeFlag(a, &o);
        TakeValued(a, ValueOf(args, i), &o);
        return true;
      },
      Usage);
  // --help and --version return before the fit check, which knows neither of them and would refuse
  // them.
  if (o.help || o.version) return o;
  CheckOptionsFit(o, given);
  return o;
}

// The defaults and exit statuses are plain text here and do not follow the code by themselves.
const char* WordsUsage() {
  return "Usage: spelstak-words [-f FILE] COMMAND [ARGUMENTS]\n"
         "Makes, changes and checks the Spellstake words file (FILE, SPELSTAK.dat by default).\n"
         "\n"
         "Commands:\n"
         "  build LIST... [--min N] [--max N] [--exclude FILE] [--limit N] [--seed N] [--force]\n"
         "        [--lower-only]\n"
         "                    make the words file from word lists of one word a line\n"
         "  list [--held] [--callers [--config FILE]]\n"
         "                    show every record (or only the words held back, or only the\n"
         "                    words callers added, newest first)\n"
         "  add WORD...       add words, checked as the door checks a caller's new word\n"
         "                    (a missing words file is made)\n"
         "  remove WORD...    take words out\n"
         "  hold WORD...      hold words back from play (score U)\n"
         "  release WORD...   put held-back or solved words back into play (score 0)\n"
         "  check             report every problem the file has, with its line\n"
         "  stats             counts of the words and their lengths\n"
         "\n"
         "Options:\n"
         "  -f FILE           the words file\n"
         "  --min N, --max N  the shortest and longest words build keeps (5 and 253)\n"
         "  --exclude FILE    words build leaves out, one a line, any case (# starts a comment)\n"
         "  --limit N         keep N words picked at random; --seed N makes the pick repeatable\n"
         "  --force           let build replace an existing words file\n"
         "  --lower-only      build keeps only entries written all in small letters\n"
         "                    (dictionaries write names and acronyms with capitals)\n"
         "  --config FILE     the door configuration whose sysop's name list --callers\n"
         "                    leaves out, as Sysop is\n"
         "  --wait SECONDS    how long a change waits for the lock SPELSTAK.LCK (10)\n"
         "  --help, --version\n"
         "\n"
         "Exit status: 0 done (check: no problem), 1 refused (check: problems found),\n"
         "2 a file could not be read, written or locked, or a wrong command line.\n";
}

}  // namespace spelstak
