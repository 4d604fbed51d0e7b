/*
 * Routes a parsed command to the report, check, bulletin or edit code, collects its text in *out
 * and settles the exit status.
 */
#include "players/players_tool.h"

#include "common/tool_failure.h"
#include "common/tool_main.h"
#include "players/bulletins_command.h"
#include "players/check_command.h"
#include "players/command_line.h"
#include "players/edit_commands.h"
#include "players/report_commands.h"

namespace spelstak {

namespace {

// The last branch takes whatever name is left, so it relies on the parser having refused unknown
// commands; a new command needs its own branch before it.
int RunCommand(const PlayersOptions& o, ToolPlatform& p, std::string* out) {
  const std::string& c = o.command;
  if (c == "list") {
    *out += ListPlayers(p, o);
  } else if (c == "show") {
    *out += ShowPlayer(p, o);
  } else if (c == "plays") {
    *out += ShowPlays(p, o);
  } else if (c == "check") {
    const PlayersCheck check = CheckPlayersFile(p, o);
    *out += check.text;
    // The findings are already in *out, so problems change only the status.
    return check.problems > 0 ? kExitRefused : 0;
  } else if (c == "bulletins") {
    *out += WriteBulletinsNow(p, o) + "\n";
  } else {
    *out += EditPlayers(p, o) + "\n";
  }
  return 0;
}

}  // namespace

int RunPlayersTool(const std::vector<std::string>& args, ToolPlatform& p, std::string* out, std::string* err) {
  return RunToolCommand(
      "spelstak-players", args, ParsePlayersCommandLine, PlayersUsage,
      [&](const auto& o) { return RunCommand(o, p, out); }, out, err);
}

}  // namespace spelstak
