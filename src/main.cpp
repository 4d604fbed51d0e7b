// Entry: the command line, the real platform, one call, the exit status.
#include <memory>
#include <string>

#include "shell/startup.h"

int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  (void)commandLine;
  return 0;
}
