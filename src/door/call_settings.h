// Filling CallState at start-up: the door configuration file, the drop file
// (or local defaults), the BBS type check, the serial port and the call clock.
#pragma once

#include <string>

#include "door/door_call.h"

namespace spelstak {

void ReadDoorConfig(DoorCall& call);
// The configuration lines of `text` (read from `configFile`), normalised as
// the door keeps them, into cs.callTable with the bulletin and drop file names
// as written; an empty sysop's name is DoorError 5 naming `configFile`.
void ParseDoorConfig(const std::string& text, const std::string& configFile, CallState& cs);
// The user name of a local call: the sysop's first and last names.
std::string SysopUserName(CallTable& t);
void OpenCall(DoorCall& call);
// Rows 1-35 of the drop file, trimmed; the caller's name without its control
// bytes (0-31 and 127); then the BBS type check.
void ReadDropFile(DoorCall& call);
void CheckBbsType(DoorCall& call);
void StartCallClock(DoorCall& call);

// The name to open a file by that the door keeps upper-cased (configuration
// file, drop file, bulletins): the name as written when it exists, otherwise
// matched ignoring case (FileSystem::ResolveName). `stored`, the upper-cased
// cell, stands in when no as-written name was kept.
std::string NameToOpen(DoorCall& call, const std::string& asWritten, const std::string& stored);

// The serial device for COM port `port`: the one `devices` names for it (from
// SPELSTAK_COM<n>) when not empty, otherwise /dev/ttyS<n-1>. False (no
// device) unless `port` is 1 to 3 digits of a number from 1 to 255, so no
// other text ever becomes part of a path.
bool SerialDeviceFor(const std::string& port, const SerialDeviceMap& devices, std::string* device);

}  // namespace spelstak
