// How spelstak-setup gives up: one line for standard error and the exit
// status, thrown where the trouble is found and caught in RunSetupTool.
#pragma once

#include <string>

namespace spelstak {

// Exit status of a wrong command line, a file in the way, an unknown user
// or a directory that cannot be made or written.
inline constexpr int kSetupTrouble = 2;

struct SetupFailure {
  int status = kSetupTrouble;
  std::string message;  // one line, naming the path or value at fault
};

}  // namespace spelstak
