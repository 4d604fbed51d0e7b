/*
 * Ties the words commands to the shared tool runner, which is given the parser, the usage text and
 * a callback. The callback sends the parsed options to one command and appends its text to the
 * output.
 */
#include "words/words_tool.h"

#include "common/tool_main.h"
#include "words/build_command.h"
#include "words/check_command.h"
#include "words/command_line.h"
#include "words/edit_commands.h"
#include "words/report_commands.h"
#include "words/tool_failure.h"

namespace spelstak {

namespace {

// The last branch takes whatever the others don't name, so it relies on the parser to refuse
// unknown commands.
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
    // Problems found set the exit code, but the report is still printed.
    return report.problems > 0 ? kExitRefused : 0;
  } else {
    *out += EditWordsFile(p, o) + "\n";
  }
  return 0;
}

}  // namespace

int RunWordsTool(const std::vector<std::string>& args, ToolPlatform& p, std::string* out, std::string* err) {
  return RunToolCommand(
      "spelstak-words", args, ParseWordsCommandLine, WordsUsage, [&](const auto& o) { return RunCommand(o, p, out); },
      out, err);
}

}  // namespace spelstak
