/*
 * Runs one spelstak-setup command from arguments to exit status. SetUp finds the user, plans,
 * checks, makes and checks again, in that order, so the foreseeable refusals come before the first
 * change to the disk. Failures below are thrown as SetupFailure and become one error line here.
 */
#include "setup/setup_tool.h"

#include "setup/data_dir.h"
#include "setup/setup_failure.h"
#include "setup/setup_options.h"
#include "setup/setup_plan.h"
#include "text/identity.h"

namespace spelstak {

namespace {

void SetUp(const SetupOptions& o, std::string* out) {
  const BoardUser user = FindBoardUser(o.user);
  const SetupPlan plan = PlanDataDirectory(o, AbsoluteDataDir(o.dataDir));
  CheckBeforeMaking(plan, o.force);
  CheckReachableAs(user, plan.dataDir);
  MakeDataDirectory(plan, user, out);
  // Comes after the making because the answer depends on the final owners and modes; a refusal
  // leaves the new files in place.
  const std::string refused = CheckWritableAs(user, FilesTheDoorRewrites(o, plan.dataDir));
  if (!refused.empty()) throw SetupFailure{kSetupTrouble, refused};
  *out += "checked: " + user.name + " may write every data file the door rewrites in " + plan.dataDir + "\n";
  // Played as the board's user, so the players file it makes stays his.
  const std::string asUser = user.changesOwner ? "runuser -u " + user.name + " -- " : "";
  *out += "the local test game: cd " + plan.dataDir + " && " + asUser + "spelstak\n";
}

}  // namespace

// Other exceptions pass through to main, which also ends with status 2.
int RunSetupTool(const std::vector<std::string>& args, std::string* out, std::string* err) {
  try {
    const SetupOptions o = ParseSetupCommandLine(args);
    if (o.help) {
      *out += SetupUsage();
    } else if (o.version) {
      *out += std::string("spelstak-setup (") + kDoorTitle + ") " + kDoorVersion + "\n";
    } else {
      SetUp(o, out);
    }
    return 0;
  } catch (const SetupFailure& failure) {
    *err += "spelstak-setup: " + failure.message + "\n";
    return failure.status;
  }
}

}  // namespace spelstak
