// Entry of spelstak-drop: the command line, the real file system, the exit status.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "drop/drop_command.h"
#include "platform/file_system.h"

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto files = spelstak::NewPosixFileSystem();
    int status = spelstak::drop::RunDropCommand(args, *files, std::cout, std::cerr);
    // --help or --version that could not be written is no success.
    if (!std::cout.flush()) return spelstak::drop::kDropExitFailure;
    return status;
  } catch (const std::exception& e) {  // the command line itself could not be held
    std::cerr << "spelstak-drop: " << e.what() << "\n";
    return spelstak::drop::kDropExitFailure;
  }
}
