// The entry the words and players tools share: the real file system, clock
// and generator, the tool's output to standard output and its error line to
// standard error, and its exit status.
#pragma once

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "common/tool_failure.h"
#include "common/tool_platform.h"
#include "text/identity.h"

namespace spelstak {

// One run of a tool named `name`: its command line parsed by `parse`, --help
// answered with `usage`, --version with the door's identity, otherwise
// `command` run on the options; a ToolFailure or an allocation failure is
// the tool's one error line and its exit status.
template <typename Options, typename Command>
int RunToolCommand(const char* name, const std::vector<std::string>& args,
                   Options (*parse)(const std::vector<std::string>&), const char* (*usage)(), Command command,
                   std::string* out, std::string* err) {
  try {
    const Options o = parse(args);
    if (o.help) {
      *out += usage();
      return 0;
    }
    if (o.version) {
      *out += std::string(name) + " (" + kDoorTitle + ") " + kDoorVersion + "\n";
      return 0;
    }
    return command(o);
  } catch (const ToolFailure& failure) {
    *err += std::string(name) + ": " + failure.message + "\n";
    return failure.status;
  } catch (const std::bad_alloc&) {
    *err += std::string(name) + ": out of memory\n";
    return kExitTrouble;
  }
}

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
