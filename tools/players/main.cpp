// Entry of spelstak-players: the real file system, clock and generator, the
// tool's output to standard output and its error line to standard error.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "players/players_tool.h"

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto fs = spelstak::NewPosixFileSystem();
    auto clock = spelstak::NewSystemClock();
    auto random = spelstak::NewRandom();
    spelstak::ToolPlatform platform{*fs, *clock, *random};
    std::string out, err;
    int status = spelstak::RunPlayersTool(args, platform, &out, &err);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    std::fwrite(err.data(), 1, err.size(), stderr);
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "spelstak-players: %s\n", e.what());
    return 2;
  }
}
