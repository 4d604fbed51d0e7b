// How the sysop's tools give up: one line for standard error and the exit
// status, thrown from where the trouble is found and caught in the tool's Run
// function (RunWordsTool, RunPlayersTool).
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

// A failed platform call: "cannot OP PATH: reason", behind "FILE: " when
// the path is another file (a temporary, the lock).
[[noreturn]] inline void FailOn(const Status& s, const std::string& file) {
  throw ToolFailure{kExitTrouble, (s.path == file ? "" : file + ": ") + s.ToString()};
}

[[noreturn]] inline void Refuse(const std::string& message) { throw ToolFailure{kExitRefused, message}; }

}  // namespace spelstak
