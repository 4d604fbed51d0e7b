// The call settings: the door configuration file and its normalisation, the
// drop file or the local defaults, the BBS type check, the typed settings
// read from them, the serial port, and the moment the caller's time runs out.
#include "door/call_settings.h"

#include "door/data_files.h"
#include "door/door_error.h"
#include "door/output.h"
#include "text/caller_name.h"
#include "text/numeric_value.h"
#include "text/text_lines.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

constexpr int kLastRow = CallTable::kRows - 1;  // rows 1-35 of each file are kept
constexpr int kHighestComPort = 255;
constexpr long kFastestLine = 4000000;  // bits per second

// First character upper-cased, the rest lower-cased; an empty name (line
// `row` of `configFile`) is error 5.
std::string NameCase(const std::string& line, const std::string& configFile, int row) {
  if (line.empty())
    throw DoorError{kErrEmptySysopName,
                    "cannot read the sysop's name from " + configFile + ": line " + std::to_string(row) + " is empty"};
  return UpperCase(line.substr(0, 1)) + LowerCase(line.substr(1));
}

// The error number of a serial port that would not open.
int SerialOpenErrorNumber(const Status& s) {
  switch (s.err) {
    case ENOENT: return kErrFileNotFound;
    case EACCES:
    case EPERM: return kErrPermissionDenied;
    default: return kErrDeviceIO;
  }
}

// The configuration and drop files by the names the table holds (before the settings are read).
FileName ConfigFileIn(const CallTable& t) { return FileName{t.ConfigFileName(), t.configFileAsWritten}; }
FileName DropFileIn(const CallTable& t) { return FileName{t.DropFilePath(), t.dropFileAsWritten}; }

void OpenSerialPort(DoorCall& call) {
  const CallSettings& settings = call.callState.settings;
  std::string device;
  if (!SerialDeviceFor(settings.comPort, call.callState.serialDevices, &device)) {
    throw DoorError{kErrBadFileName, "cannot open COM port \"" + call.callState.callTable.ComPort() + "\" of " +
                                         NameToOpen(call, settings.dropFile) + ": not a port number from 1 to 255"};
  }
  // Past any real line speed is as unknown a speed as 0: the line keeps its own.
  long baud = ClampedWhole(settings.baud, 0, kFastestLine);
  for (;;) {
    Status s = call.platform.serial.Open(device, baud);
    if (s.Succeeded()) break;
    ReportDeviceError(call, DoorError{SerialOpenErrorNumber(s), s.ToString()});  // returns only to retry
  }
  call.portOpen = true;
}

}  // namespace

std::string NameToOpen(DoorCall& call, const FileName& name) {
  return call.platform.fs.ResolveName(name.asWritten.empty() ? name.stored : name.asWritten);
}

void ReadDoorConfig(DoorCall& call) {
  CallTable& t = call.callState.callTable;
  const std::string configFile = NameToOpen(call, ConfigFileIn(t));
  ParseDoorConfig(ReadDataFile(call, configFile), configFile, t);
}

void ParseDoorConfig(const std::string& text, const std::string& configFile, CallTable& t) {
  int row = 1;
  for (const std::string& line : TextLines(text)) {
    if (row > kLastRow) break;
    std::string& cell = t.config[static_cast<size_t>(row)];
    cell = TrimLeft(line);
    if (cell.compare(0, 2, "--") == 0) break;
    ++row;
  }

  auto& c = t.config;
  c[1] = UpperCase(Trim(c[1]));
  c[2] = UpperCase(c[2]);
  c[4] = NameCase(c[4], configFile, 4);
  c[5] = NameCase(c[5], configFile, 5);
  t.dropFileAsWritten = Trim(c[6]);
  t.colourBulletinAsWritten = Trim(c[8]);
  t.plainBulletinAsWritten = Trim(c[9]);
  for (size_t i = 6; i <= 10; ++i) c[i] = UpperCase(Trim(c[i]));
}

std::string SysopUserName(CallTable& t) { return t.SysopFirstName() + " " + t.SysopLastName(); }

void OpenCall(DoorCall& call) {
  CallState& callState = call.callState;
  CallTable& t = callState.callTable;
  if (callState.localMode) {
    t.UserName() = SysopUserName(t);
    t.BaudRate() = "0";
    t.MinutesLeft() = "999";
    t.SecurityLevel() = "Sysop";
    t.BbsName() = "DOS";
    t.BbsType() = "DOS";
  } else {
    ReadDropFile(call);
  }
  callState.settings = ParseCallSettings(t);
  if (callState.settings.localSpeed) callState.localMode = true;  // a call at the board's console runs locally
  if (!callState.localMode) OpenSerialPort(call);
}

void ReadDropFile(DoorCall& call) {
  CallTable& t = call.callState.callTable;
  std::string text = ReadDataFile(call, NameToOpen(call, DropFileIn(t)));
  int row = 1;
  for (const std::string& line : TextLines(text)) {
    if (row > kLastRow) break;
    t.drop[static_cast<size_t>(row++)] = Trim(line);
  }
  t.UserName() = CallerNameOfUser(t.UserName());
  CheckBbsType(call);
}

void CheckBbsType(DoorCall& call) {
  CallTable& t = call.callState.callTable;
  if (t.BbsType() == "SPITFIRE") {
    if (NumericValue(t.MaxMinutes()) <= NumericValue(t.MinutesLeft()))
      t.MinutesLeft() = t.MaxMinutes();
    else
      t.MaxMinutes() = t.MinutesLeft();
    return;
  }
  // The port is not open yet: the sysop alone is told, in the console's colour.
  WriteLocal(call, "You have selected " + t.BbsType() + " as your BBS type in " + t.ConfigFileName() + "\r");
  WriteLocal(call, "This door does not presently support " + t.BbsType() + "\r");
  WriteLocal(call, "Program will now terminate!\r");
  call.sysopNote = "cannot use BBS type \"" + t.BbsType() + "\" of " + NameToOpen(call, ConfigFileIn(t)) +
                   ": the door supports SPITFIRE only";
  throw DoorClosed{kExitUnsupportedBbs};
}

void StartCallClock(DoorCall& call) {
  CallState& callState = call.callState;
  callState.endTime = call.platform.clock.Now() + callState.settings.minutes * 60 - 60;
}

CallSettings ParseCallSettings(const CallTable& t) {
  CallSettings s;
  s.dropFile = DropFileIn(t);
  s.colourBulletin = FileName{t.ColourBulletin(), t.colourBulletinAsWritten};
  s.plainBulletin = FileName{t.PlainBulletin(), t.plainBulletinAsWritten};
  s.bbsType = t.BbsType();
  s.dailyLimit = DailyLimitOf(t.DailyLimit());
  s.userName = t.UserName();
  s.baudText = t.BaudRate();
  s.baud = NumericValue(t.BaudRate());
  s.localSpeed = t.BaudRate() == "0";
  s.comPort = ComPortNumber(t.ComPort());
  s.minutes = NumericValue(t.MinutesLeft());
  s.ansi = t.AnsiFlag() == "TRUE";
  s.securityLevel = t.SecurityLevel();
  return s;
}

DailyLimit DailyLimitOf(const std::string& line) { return DailyLimit{line != "U", NumericValue(line), line}; }

int ComPortNumber(std::string_view line) {
  if (line.empty() || line.size() > 3) return 0;
  int n = 0;
  for (char ch : line) {
    if (ch < '0' || ch > '9') return 0;
    n = n * 10 + (ch - '0');
  }
  return n <= kHighestComPort ? n : 0;
}

bool SerialDeviceFor(int port, const SerialDeviceMap& devices, std::string* device) {
  if (port < 1 || port > kHighestComPort) return false;
  auto named = devices.find(port);
  *device = named != devices.end() ? named->second : "/dev/ttyS" + std::to_string(port - 1);
  return true;
}

}  // namespace spelstak
