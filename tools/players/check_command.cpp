/*
 * Scans the players file once and turns the scan into a report. An unreadable file throws before
 * any problem is listed; otherwise problems are counted as their lines are added, and the summary
 * comes last.
 */
#include "players/check_command.h"

#include "common/tool_failure.h"
#include "players/data_directory.h"
#include "players/players_file_scan.h"

namespace spelstak {

PlayersCheck CheckPlayersFile(ToolPlatform& p, const PlayersOptions& o) {
  const std::string file = InDataDirectory(o.dir, kPlayersFileName);
  const PlayersScan scan = ScanPlayersFile(ReadToolFile(p.fs, file));
  const std::string why = WhyUnreadable(scan);
  if (!why.empty()) throw ToolFailure{kExitTrouble, file + ": " + why};
  PlayersCheck check;
  for (const PlayersProblem& problem : PlayersFileProblems(scan)) {
    ++check.problems;
    check.text += file + ":" + std::to_string(problem.line) + ": " + problem.what + "\n";
  }
  // Rows are counted only when the file's count is a number; otherwise the summary says 0 rows.
  const size_t rows = scan.countIsNumber ? ScannedRows(scan).size() : 0;
  check.text += file + ": " + std::to_string(rows) + (rows == 1 ? " row, " : " rows, ") +
                std::to_string(check.problems) + (check.problems == 1 ? " problem\n" : " problems\n");
  return check;
}

}  // namespace spelstak
