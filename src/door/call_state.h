// CallState: the one record of the current call, shared by every subsystem.
// CallTable holds the door configuration lines (column 0) and the drop file
// lines (column 1), rows 1-35, exactly as read and normalised; the named
// accessors below are its cells. CallSettings holds what the door uses of
// them, typed, read from the table once at start-up.
#pragma once

#include <array>
#include <map>
#include <string>

namespace spelstak {

// The device named for a COM port (1-255) by the environment at start-up.
using SerialDeviceMap = std::map<int, std::string>;

struct CallTable {
  static constexpr int kRows = 36;        // rows 0-35
  std::array<std::string, kRows> config;  // column 0: row 0 ConfigFileName(), rows 1-35 the configuration lines
  std::array<std::string, kRows> drop;    // column 1: rows 1-35 the drop file lines

  // The file names the table holds upper-cased, as written before
  // upper-casing: the command line's configuration file, and configuration
  // lines 6, 8 and 9 trimmed.
  std::string configFileAsWritten;
  std::string dropFileAsWritten;
  std::string colourBulletinAsWritten;
  std::string plainBulletinAsWritten;

  std::string& ConfigFileName() { return config[0]; }
  const std::string& ConfigFileName() const { return config[0]; }
  std::string& BbsType() { return config[2]; }
  const std::string& BbsType() const { return config[2]; }
  std::string& BbsName() { return config[3]; }
  const std::string& BbsName() const { return config[3]; }
  std::string& SysopFirstName() { return config[4]; }
  const std::string& SysopFirstName() const { return config[4]; }
  std::string& SysopLastName() { return config[5]; }
  const std::string& SysopLastName() const { return config[5]; }
  std::string& DropFilePath() { return config[6]; }
  const std::string& DropFilePath() const { return config[6]; }
  std::string& MaxMinutes() { return config[7]; }
  const std::string& MaxMinutes() const { return config[7]; }
  std::string& ColourBulletin() { return config[8]; }
  const std::string& ColourBulletin() const { return config[8]; }
  std::string& PlainBulletin() { return config[9]; }
  const std::string& PlainBulletin() const { return config[9]; }
  std::string& DailyLimit() { return config[10]; }
  const std::string& DailyLimit() const { return config[10]; }

  std::string& UserName() { return drop[2]; }
  const std::string& UserName() const { return drop[2]; }
  std::string& BaudRate() { return drop[5]; }
  const std::string& BaudRate() const { return drop[5]; }
  std::string& ComPort() { return drop[6]; }
  const std::string& ComPort() const { return drop[6]; }
  std::string& MinutesLeft() { return drop[7]; }
  const std::string& MinutesLeft() const { return drop[7]; }
  std::string& AnsiFlag() { return drop[10]; }
  const std::string& AnsiFlag() const { return drop[10]; }
  std::string& SecurityLevel() { return drop[11]; }
  const std::string& SecurityLevel() const { return drop[11]; }
};

// A file name the door keeps upper-cased, and the name as written that it is
// opened by (NameToOpen: found ignoring case when that does not exist).
struct FileName {
  std::string stored;     // upper-cased: shown and compared
  std::string asWritten;  // letter case kept; empty: open by `stored`
};

// The plays a caller is allowed each day (configuration line 10).
struct DailyLimit {
  bool limited = false;  // false: the line is "U", no limit
  double plays = 0;      // the line's numeric value
  std::string text;      // the line as the caller is shown it
};

// The call's settings as the door uses them, filled once at start-up from
// the table (ParseCallSettings) after the configuration and the drop file
// (or the local defaults) are read and the minutes reconciled. The BBS name
// is not among them: it is only ever shown as written, and the closing lines
// show it also when the start-up fails before the settings are read (the
// table's cell, as far as the configuration file was read).
struct CallSettings {
  FileName dropFile;        // configuration line 6
  FileName colourBulletin;  // line 8; "NONE": none is written
  FileName plainBulletin;   // line 9; "NONE": none is written
  std::string bbsType;      // line 2, "DOS" on a local call
  DailyLimit dailyLimit;

  std::string userName;       // drop line 2, or the sysop's names on a local call
  std::string baudText;       // drop line 5 as written ("0" is shown as Local)
  double baud = 0;            // its numeric value; 0: no speed (a local call)
  bool localSpeed = false;    // the speed is "0": a call at the board's console
  int comPort = 0;            // drop line 6 as a port number from 1 to 255; 0: not one
  double minutes = 0;         // the minutes allowed (drop line 7 once reconciled; 999 locally)
  bool ansi = false;          // drop line 10 is "TRUE": the caller has ANSI colour
  std::string securityLevel;  // drop line 11
};

struct CallState {
  CallTable callTable;
  CallSettings settings;
  bool localMode = false;     // a local call: there is no caller's line
  bool lineClosed = false;    // the carrier was lost: nothing more goes to or comes from the line
  int lineCount = 0;          // lines since the last answer or clear screen: the 23rd brings the page pause
  double endTime = 0;         // clock reading at which the caller's time is used up
  bool timeNearlyUp = false;  // set at 3 minutes left; the minutes tag uses it up
  bool callEnding = false;    // a forced end: answers and pauses return at once
  std::string minutesLeftText;
  std::string title;
  std::string version;
  SerialDeviceMap serialDevices;  // COM port number -> device, from SPELSTAK_COM<n>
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
