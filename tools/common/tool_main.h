// The entry the words and players tools share: the real file system, clock
// and generator, the tool's output to standard output and its error line to
// standard error, and its exit status.
#pragma once

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "common/tool_failure.h"
#include "common/tool_platform.h"

namespace spelstak {

// A tool as one function from its arguments (without the program's name) to
// its exit status, writing what is meant for standard output to *out and
// its error line to *err.
using ToolRun = int (*)(const std::vector<std::string>& args, ToolPlatform& p, std::string* out, std::string* err);

inline int RunToolMain(int argc, char** argv, const char* name, ToolRun run) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto fs = NewPosixFileSystem();
    auto clock = NewSystemClock();
    auto random = NewRandom();
    ToolPlatform platform{*fs, *clock, *random};
    std::string out, err;
    int status = run(args, platform, &out, &err);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    std::fwrite(err.data(), 1, err.size(), stderr);
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return kExitTrouble;
  }
}

}  // namespace spelstak
