#include "words/words_tool.h"

#include <new>

#include "text/identity.h"

#include "words/build_command.h"
#include "words/check_command.h"
#include "words/command_line.h"
#include "words/edit_commands.h"
#include "words/report_commands.h"
#include "words/tool_failure.h"

namespace spelstak {

namespace {

int RunCommand(const WordsOptions& o, ToolPlatform& p, std::string* out) {
  if (o.command == "build") {
    *out += BuildWordsFile(p, o) + "\n";
  } else if (o.command == "list") {
    *out += ListWordsFile(p, o);
  } else if (o.command == "stats") {
    *out += WordsFileStats(p, o);
  } else if (o.command == "check") {
    CheckReport report = CheckWordsFile(p, o);
    *out += report.text;
    return report.problems > 0 ? kExitRefused : 0;
  } else {
    *out += EditWordsFile(p, o) + "\n";
  }
  return 0;
}

}  // namespace

int RunWordsTool(const std::vector<std::string>& args, ToolPlatform& p, std::string* out, std::string* err) {
  try {
    const WordsOptions o = ParseWordsCommandLine(args);
    if (o.help) {
      *out += WordsUsage();
      return 0;
    }
    if (o.version) {
      *out += std::string("spelstak-words (") + kDoorTitle + ") " + kDoorVersion + "\n";
      return 0;
    }
    return RunCommand(o, p, out);
  } catch (const ToolFailure& failure) {
    *err += "spelstak-words: " + failure.message + "\n";
    return failure.status;
  } catch (const std::bad_alloc&) {
    *err += "spelstak-words: out of memory\n";
    return kExitTrouble;
  }
}

}  // namespace spelstak
