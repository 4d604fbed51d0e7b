// The machine's side of spelstak-setup: the board's user, the checks made
// before anything is made, making the directories and files with their
// owner and modes, and the door's writable check run as that user.
#pragma once

#include <string>
#include <vector>

#include "setup/setup_plan.h"

namespace spelstak {

struct BoardUser {
  std::string name;
  unsigned uid = 0;
  unsigned gid = 0;
  bool changesOwner = false;  // not the user the tool runs as: files are given to him
};

// The user named (empty: the one the tool runs as); a SetupFailure when
// there is none, or when giving him files needs root and the tool is not.
BoardUser FindBoardUser(const std::string& name);

// `dir` made absolute; its parent must exist.
std::string AbsoluteDataDir(const std::string& dir);

// Everything checked before anything is made: each directory is one or can
// be made, each file is missing (or `force`), each place written to may be.
void CheckBeforeMaking(const SetupPlan& plan, bool force);

// The data directory (or, while it is missing, its parent) must be reachable
// by `user`, or the door could not even enter it.
void CheckReachableAs(const BoardUser& user, const std::string& dataDir);

// Makes the directories (0775) and files (0664, replaced atomically), owned
// by `user`; one line of *out for each.
void MakeDataDirectory(const SetupPlan& plan, const BoardUser& user, std::string* out);

// The door's own check, run as `user`: "" when he may replace every one of
// `files`, otherwise the door's line for the first he may not.
std::string CheckWritableAs(const BoardUser& user, const std::vector<std::string>& files);

}  // namespace spelstak
