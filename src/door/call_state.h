// CallState: the one record of the current call, shared by every subsystem.
// CallTable holds the door configuration lines (column 0) and the drop file
// lines (column 1), rows 1-35, exactly as read and normalised; the named
// accessors below are the cells the door uses.
#pragma once

#include <array>
#include <map>
#include <string>

namespace spelstak {

// The device named for a COM port (1-255) by the environment at start-up.
using SerialDeviceMap = std::map<int, std::string>;

struct CallTable {
  static constexpr int kRows = 36;        // rows 0-35
  std::array<std::string, kRows> config;  // column 0: row 0 configFileName, rows 1-35 configLine
  std::array<std::string, kRows> drop;    // column 1: rows 1-35 dropLine

  std::string& configFileName() { return config[0]; }
  std::string& bbsType() { return config[2]; }
  std::string& bbsName() { return config[3]; }
  std::string& sysopFirstName() { return config[4]; }
  std::string& sysopLastName() { return config[5]; }
  std::string& dropFilePath() { return config[6]; }
  std::string& maxMinutes() { return config[7]; }
  std::string& colourBulletin() { return config[8]; }
  std::string& plainBulletin() { return config[9]; }
  std::string& dailyLimit() { return config[10]; }

  std::string& userName() { return drop[2]; }
  std::string& baudRate() { return drop[5]; }
  std::string& comPort() { return drop[6]; }
  std::string& minutesLeft() { return drop[7]; }
  std::string& ansiFlag() { return drop[10]; }
  std::string& securityLevel() { return drop[11]; }
};

struct CallState {
  CallTable callTable;
  bool localMode = false;     // a local call, or nothing more goes to the caller's line
  bool ansiMode = false;      // the caller has ANSI colour
  int lineCount = 0;          // lines since the last answer or clear screen: the 23rd brings the page pause
  double endTime = 0;         // clock reading at which the caller's time is used up
  bool timeNearlyUp = false;  // set at 3 minutes left; the minutes tag uses it up
  bool callEnding = false;    // a forced end: answers and pauses return at once
  std::string minutesLeftText;
  std::string title;
  std::string version;
  SerialDeviceMap serialDevices;  // COM port number -> device, from SPELSTAK_COM<n>

  // File names the table holds upper-cased, as written before upper-casing,
  // for opening (FileSystem::ResolveName): the command line's configuration
  // file, and configuration lines 6, 8 and 9 trimmed but not upper-cased.
  std::string configFileAsWritten;
  std::string dropFileAsWritten;
  std::string colourBulletinAsWritten;
  std::string plainBulletinAsWritten;
};

// The fixed file names: the base name plus an extension, in the working directory.
struct GameFiles {
  std::string baseName;          // "SPELSTAK"
  std::string instructionsFile;  // SPELSTAK.INS
  std::string playersFile;       // SPELSTAK.PLY
  std::string wordsFile;         // SPELSTAK.dat
  std::string dayFile;           // SPELSTAK.DAY
};

}  // namespace spelstak
