// How the words tool gives up: one line for standard error and the exit
// status, thrown from where the trouble is found and caught in RunWordsTool.
#pragma once

#include <string>

#include "platform/status.h"

namespace spelstak {

// Exit statuses: a refused change or problems found, and a file that could
// not be read, written or locked or a wrong command line.
inline constexpr int kExitRefused = 1;
inline constexpr int kExitTrouble = 2;

struct ToolFailure {
  int status = kExitTrouble;
  std::string message;  // one line, naming the file and the problem
};

// "FILE: cannot WHAT: op path: reason" for a failed platform call.
[[noreturn]] inline void FailOn(const Status& s, const std::string& file, const std::string& what) {
  throw ToolFailure{kExitTrouble, file + ": cannot " + what + ": " + s.ToString()};
}

[[noreturn]] inline void Refuse(const std::string& message) { throw ToolFailure{kExitRefused, message}; }

}  // namespace spelstak
