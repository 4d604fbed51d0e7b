// The door's two informational command lines: exactly "--help" or exactly
// "--version" as the only argument. Any other command line, "--HELP" and
// "--help x" included, is the configuration file's name as always.
#pragma once

#include <string>

#include "text/identity.h"

namespace spelstak {

inline constexpr char kDoorUsage[] =
    "Usage: spelstak [LOCAL | CONFIGURATION-FILE]\n"
    "A word-guessing gambling door for bulletin board systems.\n"
    "  (nothing) or LOCAL   a local game played by the sysop, set up by SPELSTAK.cfg\n"
    "  CONFIGURATION-FILE   a call: the file names the BBS's drop file\n"
    "All arguments joined by single blanks form the command line. The working\n"
    "directory is the door's data directory. SPELSTAK_COM<n> names the device of\n"
    "COM port n (\"stdio\": the caller on standard input and output).\n"
    "Exit status: 0 after a normal close, 1 after a failure (logged in\n"
    "SPELSTAK.ERR), 2 for a BBS type the door does not support.\n"
    "  --help      this text\n"
    "  --version   the door's version\n";

// The text to print for the command line `argv` (argc arguments), or
// nullptr when it asks for none.
inline const char* DoorInfoText(int argc, const char* const* argv) {
  static const std::string version = std::string(kDoorTitle) + " " + kDoorVersion + "\n";
  if (argc != 2) return nullptr;
  const std::string arg = argv[1];
  if (arg == "--help") return kDoorUsage;
  if (arg == "--version") return version.c_str();
  return nullptr;
}

}  // namespace spelstak
