// The call settings: the door configuration file and its normalisation, the
// drop file or the local defaults, the BBS type check, the serial port, and
// the moment the caller's time runs out.
#include "door/call_settings.h"

#include "door/data_files.h"
#include "door/door_error.h"
#include "door/output.h"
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

void OpenSerialPort(DoorCall& call) {
  CallTable& t = call.cs.callTable;
  std::string device;
  if (!SerialDeviceFor(t.comPort(), call.cs.serialDevices, &device)) {
    throw DoorError{kErrBadFileName, "cannot open COM port \"" + t.comPort() + "\" of " +
                                         NameToOpen(call, call.cs.dropFileAsWritten, t.dropFilePath()) +
                                         ": not a port number from 1 to 255"};
  }
  // Past any real line speed is as unknown a speed as 0: the line keeps its own.
  long baud = ClampedWhole(NumericValue(t.baudRate()), 0, kFastestLine);
  for (;;) {
    Status s = call.platform.serial.Open(device, baud);
    if (s.ok()) break;
    ReportDeviceError(call, DoorError{SerialOpenErrorNumber(s), s.ToString()});  // returns only to retry
  }
  call.portOpen = true;
}

}  // namespace

std::string NameToOpen(DoorCall& call, const std::string& asWritten, const std::string& stored) {
  return call.platform.fs.ResolveName(asWritten.empty() ? stored : asWritten);
}

void ReadDoorConfig(DoorCall& call) {
  CallState& cs = call.cs;
  const std::string configFile = NameToOpen(call, cs.configFileAsWritten, cs.callTable.configFileName());
  ParseDoorConfig(ReadDataFile(call, configFile), configFile, cs);
}

void ParseDoorConfig(const std::string& text, const std::string& configFile, CallState& cs) {
  CallTable& t = cs.callTable;
  int row = 1;
  for (const std::string& line : TextLines(text)) {
    if (row > kLastRow) break;
    t.config[row] = TrimLeft(line);
    if (t.config[row].compare(0, 2, "--") == 0) break;
    ++row;
  }

  auto& c = t.config;
  c[1] = UpperCase(Trim(c[1]));
  c[2] = UpperCase(c[2]);
  c[4] = NameCase(c[4], configFile, 4);
  c[5] = NameCase(c[5], configFile, 5);
  cs.dropFileAsWritten = Trim(c[6]);
  cs.colourBulletinAsWritten = Trim(c[8]);
  cs.plainBulletinAsWritten = Trim(c[9]);
  for (int i = 6; i <= 10; ++i) c[i] = UpperCase(Trim(c[i]));
}

std::string SysopUserName(CallTable& t) { return t.sysopFirstName() + " " + t.sysopLastName(); }

void OpenCall(DoorCall& call) {
  CallState& cs = call.cs;
  CallTable& t = cs.callTable;
  if (cs.localMode) {
    t.userName() = SysopUserName(t);
    t.baudRate() = "0";
    t.minutesLeft() = "999";
    t.securityLevel() = "Sysop";
    t.bbsName() = "DOS";
    t.bbsType() = "DOS";
  } else {
    ReadDropFile(call);
    if (t.baudRate() == "0") cs.localMode = true;
    cs.ansiMode = t.ansiFlag() == "TRUE";
  }
  if (!cs.localMode) OpenSerialPort(call);
}

void ReadDropFile(DoorCall& call) {
  CallState& cs = call.cs;
  CallTable& t = cs.callTable;
  std::string text = ReadDataFile(call, NameToOpen(call, cs.dropFileAsWritten, t.dropFilePath()));
  int row = 1;
  for (const std::string& line : TextLines(text)) {
    if (row > kLastRow) break;
    t.drop[row++] = Trim(line);
  }
  t.userName() = Trim(WithoutControlBytes(t.userName()));
  CheckBbsType(call);
}

void CheckBbsType(DoorCall& call) {
  CallTable& t = call.cs.callTable;
  if (t.bbsType() == "SPITFIRE") {
    if (NumericValue(t.maxMinutes()) <= NumericValue(t.minutesLeft()))
      t.minutesLeft() = t.maxMinutes();
    else
      t.maxMinutes() = t.minutesLeft();
    return;
  }
  // The port is not open yet: the sysop alone is told, in the console's colour.
  WriteLocal(call, "You have selected " + t.bbsType() + " as your BBS type in " + t.configFileName() + "\r");
  WriteLocal(call, "This door does not presently support " + t.bbsType() + "\r");
  WriteLocal(call, "Program will now terminate!\r");
  call.sysopNote = "cannot use BBS type \"" + t.bbsType() + "\" of " +
                   NameToOpen(call, call.cs.configFileAsWritten, t.configFileName()) +
                   ": the door supports SPITFIRE only";
  throw DoorClosed{kExitUnsupportedBbs};
}

void StartCallClock(DoorCall& call) {
  CallState& cs = call.cs;
  cs.endTime = call.platform.clock.Now() + NumericValue(cs.callTable.minutesLeft()) * 60 - 60;
}

bool SerialDeviceFor(const std::string& port, const SerialDeviceMap& devices, std::string* device) {
  if (port.empty() || port.size() > 3) return false;
  int n = 0;
  for (char ch : port) {
    if (ch < '0' || ch > '9') return false;
    n = n * 10 + (ch - '0');
  }
  if (n < 1 || n > kHighestComPort) return false;
  auto named = devices.find(n);
  *device = named != devices.end() && !named->second.empty() ? named->second : "/dev/ttyS" + std::to_string(n - 1);
  return true;
}

}  // namespace spelstak
