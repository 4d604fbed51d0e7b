/*
 * Turns the arguments of spelstak-setup into a SetupOptions, starting from the defaults in that
 * struct and overwriting a field for each option met. The arguments are walked from left to right
 * with one index, which is passed down so that an option can take the argument after it. Texts
 * meant for configuration files are checked on the way, because a bad one would upset the line
 * order of those files. Trouble leaves through Usage, which throws, so no half-read options are
 * returned.
 */
#include "setup/setup_options.h"

#include <charconv>

#include "common/option_values.h"
#include "setup/setup_failure.h"

namespace spelstak {

namespace {

[[noreturn]] void Usage(const std::string& problem) {
  throw SetupFailure{kSetupTrouble, problem + " (see spelstak-setup --help)"};
}

long WholeNumber(const std::string& option, const std::string& text, long lowest, long highest) {
  return WholeNumberOption(option, text, lowest, highest, Usage);
}

// A text that becomes a line of a configuration file: printable, and not
// one that would end the file early ("--") or shift the lines after it.
std::string ConfigText(const std::string& option, const std::string& text) {
  // The cast keeps bytes above 127, such as accented letters, from counting as negative and being
  // refused where char is signed.
  for (char c : text)
    if (static_cast<unsigned char>(c) < 32 || c == 127) Usage(option + " takes printable text only");
  // Refusing an empty or blank text here also guarantees that the search in the next test finds a
  // position.
  if (text.find_first_not_of(' ') == std::string::npos) Usage(option + " needs a text");
  if (text.compare(text.find_first_not_of(' '), 2, "--") == 0) Usage(option + " may not begin with \"--\"");
  return text;
}

// Splits at the first run of blanks, and the rest is the last name: " Mary  Ann Smith " gives
// "Mary" and "Ann Smith". A single word leaves `last` at npos and is refused, since both names
// need a line of their own.
void SetSysop(SetupOptions* o, const std::string& text) {
  const std::string name = ConfigText("--sysop", text);
  size_t first = name.find_first_not_of(' ');
  size_t blank = name.find(' ', first);
  size_t last = blank == std::string::npos ? blank : name.find_first_not_of(' ', blank);
  if (last == std::string::npos) Usage("--sysop takes \"FIRST LAST\", not \"" + text + "\"");
  o->sysopFirst = name.substr(first, blank - first);
  o->sysopLast = name.substr(last, name.find_last_not_of(' ') + 1 - last);
}

const std::string& ValueOf(const std::vector<std::string>& args, size_t* i) { return OptionValue(args, i, Usage); }

// Handles the option at *i. `option` refers to the element of args itself, so it keeps naming the
// option when *i moves on to the value.
void SetOption(SetupOptions* o, const std::vector<std::string>& args, size_t* i) {
  const std::string& option = args[*i];
  if (option == "--force") {
    o->force = true;
  } else if (option == "--user") {
    o->user = ValueOf(args, i);
    if (o->user.empty()) Usage("--user needs a name");
  } else if (option == "--nodes") {
    o->nodes = static_cast<int>(WholeNumber(option, ValueOf(args, i), 1, 255));
  } else if (option == "--bbs-name") {
    o->bbsName = ConfigText(option, ValueOf(args, i));
  } else if (option == "--sysop") {
    SetSysop(o, ValueOf(args, i));
  } else if (option == "--minutes") {
    // Kept as text because it goes straight into a configuration line; what is stored is the
    // number read, not the typed text.
    o->minutes = std::to_string(WholeNumber(option, ValueOf(args, i), 1, 1440));
  } else if (option == "--limit") {
    const std::string& value = ValueOf(args, i);
    // A small u is stored as "U", the one spelling FilesTheDoorRewrites compares with.
    o->limit = value == "U" || value == "u" ? "U" : std::to_string(WholeNumber(option, value, 1, 9999));
  } else {
    Usage("unknown option " + option);
  }
}

}  // namespace

SetupOptions ParseSetupCommandLine(const std::vector<std::string>& args) {
  SetupOptions o;
  // These two count only when they stand alone; beside other arguments they reach SetOption and
  // are refused as unknown.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "--version")) {
    (args[0] == "--help" ? o.help : o.version) = true;
    return o;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    // Whatever begins with "--" is taken as an option, so a directory so named has to be given as
    // "./--name". A single dash makes an ordinary DATA_DIR.
    if (args[i].rfind("--", 0) == 0) {
      SetOption(&o, args, &i);
    } else if (o.dataDir.empty() && !args[i].empty()) {
      o.dataDir = args[i];
    } else {
      Usage(args[i].empty() ? "an empty DATA_DIR" : "one DATA_DIR only, not also \"" + args[i] + "\"");
    }
  }
  if (o.dataDir.empty()) Usage("no DATA_DIR given");
  return o;
}

// The ranges and defaults told here are written out by hand; they must change together with
// SetOption and the SetupOptions fields.
std::string SetupUsage() {
  return "usage: spelstak-setup DATA_DIR [--user USER] [--nodes N] [--bbs-name TEXT]\n"
         "                      [--sysop \"FIRST LAST\"] [--minutes N] [--limit N|U] [--force]\n"
         "       spelstak-setup --help | --version\n"
         "\n"
         "Makes DATA_DIR, the data directory all nodes share: the demo words file\n"
         "SPELSTAK.dat, the instructions SPELSTAK.INS and SPELSTAK.cfg for the sysop's\n"
         "local test game (run spelstak there), and nodes/node1 .. nodes/nodeN, each with\n"
         "its NODE.CFG naming its drop file DROP.SYS. Everything is owned by and\n"
         "writable for USER, the user the board runs the door as; the tool then checks\n"
         "that USER can replace every data file the door rewrites.\n"
         "\n"
         "  --user USER          the board's user (default: the user running the tool;\n"
         "                       another user needs root)\n"
         "  --nodes N            nodes, 1 to 255 (default 1)\n"
         "  --bbs-name TEXT      the board's name shown to callers (default \"My Board\")\n"
         "  --sysop \"FIRST LAST\" the sysop's name (default \"John Smith\")\n"
         "  --minutes N          the longest call, 1 to 1440 minutes (default 60)\n"
         "  --limit N|U          plays a caller may make a day, U for no limit (default U)\n"
         "  --force              replace files that exist (never replaced without it)\n"
         "\n"
         "Exit status: 0 done; 2 a wrong command line, an existing file, an unknown\n"
         "user or a directory that cannot be made or written (then nothing is made).\n";
}

}  // namespace spelstak
