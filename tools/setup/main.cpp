// Entry of spelstak-setup: what it made to standard output, its error line
// to standard error.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "setup/setup_tool.h"

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string out, err;
    int status = spelstak::RunSetupTool(args, &out, &err);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    std::fwrite(err.data(), 1, err.size(), stderr);
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "spelstak-setup: %s\n", e.what());
    return 2;
  }
}
