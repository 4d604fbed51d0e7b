/*
 * Turns the arguments into PlayersOptions, or throws a ToolFailure that points to --help.
 * ScanCommandLine walks the arguments, and the callback given to it stores the option values. Only
 * after the scan are the options and the number of operands checked against the command, and the
 * money of set parsed last. One table, kCommands, serves both the scan and the operand check, and
 * the checks here refuse through Usage.
 */
#include "players/command_line.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "common/option_values.h"
#include "common/tool_failure.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

// Each command with the fewest and most operands it takes (-1: no limit).
struct Arity {
  int least;
  int most;
  const char* what;  // what its operands are, for the usage error
};
const std::map<std::string, Arity> kCommands = {
    {"list", {0, 0, ""}},
    {"show", {1, 1, "one NAME"}},
    {"set", {2, 2, "NAME MONEY"}},
    {"remove", {1, -1, "at least one NAME"}},
    {"rename", {2, 2, "OLD NEW"}},
    {"new-month", {0, 0, ""}},
    {"bulletins", {0, 1, "at most one CONFIG"}},
    {"plays", {0, 1, "at most one NAME"}},
    {"forgive", {1, 1, "one NAME"}},
    {"check", {0, 0, ""}},
};
// The commands that --wait goes with; a new command that takes the lock belongs here, or CheckFit
// refuses its --wait.
const std::set<std::string> kChanges = {"set", "remove", "rename", "new-month", "bulletins", "forgive"};

[[noreturn]] void Usage(const std::string& problem) {
  throw ToolFailure{kExitTrouble, problem + " (see spelstak-players --help)"};
}

long WholeNumber(const std::string& option, const std::string& text, long lowest, long highest) {
  return WholeNumberOption(option, text, lowest, highest, Usage);
}

// The money of set: a number written out whole ("2500", "-250", "1.5E+07"),
// blanks around it allowed, that the door's single-precision money can hold.
double Money(const std::string& typed) {
  std::string text = Trim(typed);
  // from_chars takes a leading minus but no plus, so "+250" loses its sign first.
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must use up the text: "2500x" stops at the x and is refused.
  const bool whole = !text.empty() && error == std::errc() && end == text.data() + text.size();
  // from_chars also reads "inf" and "nan", hence the finite test; 1E+39 fits a double but is past
  // the largest float, about 3.4E+38.
  if (!whole || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    Usage("MONEY must be a number, not \"" + typed + "\"");
  return value;
}

const std::string& ValueOf(const std::vector<std::string>& args, size_t* i) { return OptionValue(args, i, Usage); }

// Runs after the whole scan, when the command is known. The set is sorted, so of several misfits
// the first by name is reported: --all before --tsv.
void CheckFit(const PlayersOptions& o, const std::set<std::string>& given) {
  for (const std::string& option : given) {
    const bool fits = option == "-d" || (option == "--all" && o.command == "list") ||
                      (option == "--tsv" && (o.command == "list" || o.command == "show" || o.command == "plays")) ||
                      (option == "--wait" && kChanges.count(o.command));
    if (!fits) Usage(option + " does not go with " + o.command);
  }
  const Arity& arity = kCommands.at(o.command);
  const int n = static_cast<int>(o.operands.size());
  // A most of -1 skips the upper test: remove with five names passes, while bulletins with two
  // operands is refused.
  if (n < arity.least || (arity.most >= 0 && n > arity.most)) {
    // Such a command also has a least of 0, so n is above 0 here and operands[0] exists.
    if (arity.most == 0) Usage(o.command + " takes no name: \"" + o.operands[0] + "\"");
    Usage(o.command + " takes " + arity.what);
  }
}

// False means that the argument is none of the four flags, which the callback passes back to the
// scan.
bool TakeFlag(const std::string& a, PlayersOptions* o) {
  bool* flag = a == "--help"      ? &o->help
               : a == "--version" ? &o->version
               : a == "--all"     ? &o->all
               : a == "--tsv"     ? &o->tsv
                                  : nullptr;
  if (flag) *flag = true;
  return flag != nullptr;
}

}  // namespace

PlayersOptions ParsePlayersCommandLine(const std::vector<std::string>& args) {
  PlayersOptions o;
  std::set<std::string> given;
  ScanCommandLine(
      args, kCommands, &o, &given,
      [&](const std::string& a, size_t* i) {
        if (a == "-d") {
          o.dir = ValueOf(args, i);
          if (o.dir.empty()) Usage("-d needs a directory");
        } else if (a == "--wait") {
          o.lockWaitSeconds = static_cast<double>(WholeNumber(a, ValueOf(args, i), 0, 3600));
        } else {
          return TakeFlag(a, &o);
        }
        return true;
      },
      Usage);
  // Returned before the checks: --help needs no command, and CheckFit looks one up with at(),
  // which throws on a name outside the table.
  if (o.help || o.version) return o;
  CheckFit(o, given);
  // CheckFit has made sure that set has exactly two operands, so index 1 is there.
  if (o.command == "set") o.money = Money(o.operands[1]);
  return o;
}

// Kept by hand apart from kCommands and CheckFit: a new command or option needs its line here too.
const char* PlayersUsage() {
  return "Usage: spelstak-players [-d DIR] COMMAND [ARGUMENTS]\n"
         "Shows and mends the Spellstake players file SPELSTAK.PLY and day file SPELSTAK.DAY\n"
         "in the data directory DIR (the current directory by default), while nodes play.\n"
         "\n"
         "Commands:\n"
         "  list [--all]        the best score ever, last month's champion and every row\n"
         "                      (--all: the rows past the count too)\n"
         "  show NAME           one player's row and plays today\n"
         "  set NAME MONEY      give a player MONEY (a number), stored as the door stores it\n"
         "  remove NAME...      take players out\n"
         "  rename OLD NEW      give a player a new name (refused when NEW is there)\n"
         "  new-month           start a new month now: the leader crowned, the rows emptied\n"
         "  bulletins [CONFIG]  write the two score bulletins named in CONFIG (SPELSTAK.cfg)\n"
         "  plays [NAME]        plays today from the day file\n"
         "  forgive NAME        take a caller's plays of today out, so he may play again\n"
         "  check               report every problem of the players file, with its line\n"
         "\n"
         "Options:\n"
         "  -d DIR              the data directory (CONFIG and the bulletins are found from it)\n"
         "  --tsv               list, show, plays: tab-separated fields, no headings\n"
         "  --wait SECONDS      how long a change waits for the lock SPELSTAK.LCK (10)\n"
         "  --help, --version\n"
         "\n"
         "Exit status: 0 done (check: no problem), 1 refused (no such player, a name that is\n"
         "there, a player on a node now; check: problems found), 2 a file could not be read,\n"
         "written or locked, a damaged players file, or a wrong command line.\n";
}

}  // namespace spelstak
