// Filling CallState at start-up: the door configuration file, the drop file
// (or local defaults), the BBS type check, the typed settings read from
// them, the serial port and the call clock.
#pragma once

#include <string>
#include <string_view>

#include "door/door_call.h"

namespace spelstak {

void ReadDoorConfig(DoorCall& call);
// The configuration lines of `text` (read from `configFile`), normalised as
// the door keeps them, into the table with the bulletin and drop file names
// as written; an empty sysop's name is DoorError 5 naming `configFile`.
void ParseDoorConfig(const std::string& text, const std::string& configFile, CallTable& t);
// The user name of a local call: the sysop's first and last names.
std::string SysopUserName(CallTable& t);
// The local defaults or the drop file, then the typed settings
// (ParseCallSettings); a drop file speed of "0" makes the call local; the
// serial port opened for a remote call.
void OpenCall(DoorCall& call);
// Rows 1-35 of the drop file, trimmed; the caller's name without its control
// bytes (0-31 and 127); then the BBS type check.
void ReadDropFile(DoorCall& call);
void CheckBbsType(DoorCall& call);
void StartCallClock(DoorCall& call);

// What the door uses of the table, typed: read once, after the configuration
// and the drop file (or the local defaults) are in it and the minutes are
// reconciled. Texts shown to the caller or the sysop are kept as written.
CallSettings ParseCallSettings(const CallTable& table);
// Configuration line 10: "U" is no limit, anything else the plays allowed.
DailyLimit DailyLimitOf(const std::string& line);
// The COM port number of a drop file's port line: 1 to 3 digits of a number
// from 1 to 255, otherwise 0 (no port), so no other text ever becomes part
// of a device path.
int ComPortNumber(std::string_view line);

// The name to open a file by that the door keeps upper-cased (configuration
// file, drop file, bulletins): the name as written when it exists, otherwise
// matched ignoring case (FileSystem::ResolveName). The upper-cased name
// stands in when no as-written name was kept.
std::string NameToOpen(DoorCall& call, const FileName& name);

// The serial device for COM port `port`: the one `devices` names for it (from
// SPELSTAK_COM<n>, "" when that is set empty), otherwise /dev/ttyS<n-1>. False (no
// device) unless `port` is from 1 to 255.
bool SerialDeviceFor(int port, const SerialDeviceMap& devices, std::string* device);

}  // namespace spelstak
