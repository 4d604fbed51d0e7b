/*
 * Rebuilds the score bulletins from the players file. The configuration is parsed and both names
 * are settled before the lock is asked for, so a bad configuration or two NONE lines end the run
 * without waiting. The players file is then read under that lock, and the bulletins are written
 * from the one table it gives.
 */
#include "players/bulletins_command.h"

#include "common/tool_failure.h"
#include "common/tool_lock.h"
#include "door/call_settings.h"
#include "door/door_error.h"
#include "ledger/bulletins.h"
#include "players/data_directory.h"
#include "players/players_file_scan.h"
#include "text/identity.h"

namespace spelstak {

namespace {

struct BulletinName {
  int line;          // of the configuration file
  std::string file;  // "" when the line says NONE
};

// The name the door opens a bulletin by, from the data directory.
BulletinName NameOf(ToolPlatform& p, const PlayersOptions& o, const std::string& configFile, int line,
                    const std::string& stored, const std::string& asWritten) {
  // NONE is tested on the stored name; the spelling as written is preferred only after that, with
  // the stored one used when it is empty.
  if (stored == "NONE") return {line, ""};
  const std::string name = asWritten.empty() ? stored : asWritten;
  if (name.empty())
    throw ToolFailure{kExitTrouble, configFile + ": line " + std::to_string(line) + " names no bulletin"};
  return {line, p.fs.ResolveName(InDataDirectory(o.dir, name))};
}

}  // namespace

std::string WriteBulletinsNow(ToolPlatform& p, const PlayersOptions& o) {
  const std::string configFile =
      p.fs.ResolveName(InDataDirectory(o.dir, o.operands.empty() ? kConfigFileName : o.operands[0]));
  CallTable t;
  try {
    ParseDoorConfig(ReadToolFile(p.fs, configFile), configFile, t);
  } catch (const DoorError& error) {
    throw ToolFailure{kExitTrouble, error.detail};
  }
  // Plain first, then colour, as the door writes them: one name for both leaves the colour one.
  const BulletinName plain = NameOf(p, o, configFile, 9, t.PlainBulletin(), t.plainBulletinAsWritten);
  const BulletinName colour = NameOf(p, o, configFile, 8, t.ColourBulletin(), t.colourBulletinAsWritten);
  if (plain.file.empty() && colour.file.empty()) return configFile + ": both bulletins are NONE; nothing written";
  const std::string playersFile = InDataDirectory(o.dir, kPlayersFileName);
  // Kept until the function returns, so that the read and both writes fall under one hold of the
  // lock.
  auto lock = LockBeside(p, playersFile, o.lockWaitSeconds);
  const PlayerTable table = ReadablePlayers(p.fs, playersFile);
  std::string written;
  if (!plain.file.empty()) {
    ReplaceToolFile(p, plain.file, BulletinText(table, kDoorTitle, false));
    written += plain.file;
  }
  if (!colour.file.empty()) {
    ReplaceToolFile(p, colour.file, BulletinText(table, kDoorTitle, true));
    // With only a colour bulletin, written is still empty here and no " and " leads the summary.
    written += (written.empty() ? "" : " and ") + colour.file;
  }
  return "wrote " + written + " from " + playersFile;
}

}  // namespace spelstak
