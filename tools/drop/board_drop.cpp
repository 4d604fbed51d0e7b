#include "drop/board_drop.h"

#include "text/caller_name.h"
#include "text/text_util.h"

namespace spelstak::drop {

namespace {

constexpr long kHighestComPort = 255;

// A COM port the door can open (or 0, none).
long InRange(long port, int n) {
  if (port > kHighestComPort)
    throw DropProblem{n, "the COM port " + std::to_string(port) + " is out of range (1 to 255)"};
  return port;
}

// "COMn", with or without the colon DOOR.SYS writes after it, in any case.
long ComPort(const DropSource& source, int n) {
  const std::string& line = source.Text(n, "the COM port");
  std::string upper = UpperCase(line);
  std::string digits = upper.compare(0, 3, "COM") == 0 ? upper.substr(3) : "";
  if (!digits.empty() && digits.back() == ':') digits.pop_back();
  long port = 0;
  if (digits.empty() || digits[0] == '-' || digits[0] == '+' || !WholeNumber(digits, &port))
    throw DropProblem{n, "the COM port " + Quoted(line) + " is not COM followed by its number"};
  return InRange(port, n);
}

// A speed line: empty when the board gives none, else a count.
long Speed(const DropSource& source, int n) {
  return source.Text(n, "the speed").empty() ? 0 : source.Count(n, "the speed");
}

// The leading number of DORINFO's "2400 BAUD,N,8,1" (or "2400BAUD,N,8,1");
// 0 when the line is empty.
long DorInfoSpeed(const DropSource& source, int n) {
  const std::string& line = source.Text(n, "the speed");
  if (line.empty()) return 0;
  size_t end = line[0] == '-' || line[0] == '+' ? 1 : 0;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  std::string number = line.substr(0, end);
  long speed = 0;
  if (!WholeNumber(number, &speed)) throw DropProblem{n, "the speed " + Quoted(line) + " does not begin with a number"};
  if (speed < 0) throw DropProblem{n, "the speed " + Quoted(line) + " is negative"};
  return speed;
}

std::string SecurityLevel(const DropSource& source, int n) {
  return std::to_string(source.Number(n, "the security level"));
}

// The handle on line `handleLine` when asked for and there, else the real
// name read before from `nameLine`; an empty name is a problem of that line.
std::string NameOrHandle(const DropSource& source, int nameLine, int handleLine, bool alias) {
  if (alias && source.Has(handleLine)) {
    const std::string& handle = source.Text(handleLine, "the handle");
    if (!handle.empty()) return handle;
  }
  const std::string& name = source.Text(nameLine, "the caller's name");
  if (name.empty()) throw DropProblem{nameLine, "the caller's name is empty"};
  return name;
}

CallerDrop DoorSys(const DropSource& source, bool alias) {
  CallerDrop drop;
  drop.port = ComPort(source, 1);
  drop.atConsole = drop.port == 0;
  drop.speed = Speed(source, 2);
  source.Text(10, "the caller's name");  // there before the lines after it are read
  drop.securityLevel = SecurityLevel(source, 15);
  drop.minutesLeft = source.Count(19, "the minutes left");
  std::string graphics = UpperCase(source.Text(20, "the graphics mode"));
  drop.ansi = graphics == "GR" || graphics == "RIP";
  drop.name = NameOrHandle(source, 10, 36, alias);
  return drop;
}

CallerDrop Door32(const DropSource& source, bool alias) {
  CallerDrop drop;
  long commType = source.Number(1, "the comm type");
  if (commType < 0 || commType > 2)
    throw DropProblem{1, "the comm type " + std::to_string(commType) + " is not 0 (local), 1 (serial) or 2 (telnet)"};
  drop.atConsole = commType == 0;
  drop.port = 1;  // serial and telnet callers alike: the sysop maps COM 1 to the line
  drop.speed = Speed(source, 3);
  source.Text(6, "the caller's name");  // there before the handle is read
  drop.name = NameOrHandle(source, 6, 7, alias);
  drop.securityLevel = SecurityLevel(source, 8);
  drop.minutesLeft = source.Count(9, "the minutes left");
  drop.ansi = source.Number(10, "the emulation") >= 1;
  return drop;
}

CallerDrop DorInfo(const DropSource& source) {
  CallerDrop drop;
  drop.port = ComPort(source, 4);
  drop.speed = DorInfoSpeed(source, 5);
  // COM0 alone marks the console: a remote caller's speed 0 (a telnet
  // caller's) is written as any other format's unknown speed.
  drop.atConsole = drop.port == 0;
  std::string first = source.Text(7, "the caller's first name");
  std::string last = source.Text(8, "the caller's last name");
  drop.name = last.empty() ? first : first.empty() ? last : first + " " + last;
  if (drop.name.empty()) throw DropProblem{7, "the caller's name is empty"};
  drop.ansi = source.Number(10, "the graphics") >= 1;
  drop.securityLevel = SecurityLevel(source, 11);
  drop.minutesLeft = source.Count(12, "the minutes left");
  return drop;
}

CallerDrop Chain(const DropSource& source, bool alias) {
  CallerDrop drop;
  source.Text(2, "the handle");  // there before the real name is read
  drop.name = NameOrHandle(source, 3, 2, alias);
  drop.securityLevel = SecurityLevel(source, 11);
  drop.ansi = source.Number(14, "the ANSI flag") >= 1;
  drop.minutesLeft = source.Count(16, "the seconds left") / 60;
  drop.atConsole = UpperCase(source.Text(21, "the speed")) == "KB";
  if (!drop.atConsole) drop.speed = Speed(source, 21);
  drop.port = InRange(source.Count(22, "the COM port"), 22);
  return drop;
}

}  // namespace

std::optional<DropFormat> DropFormatNamed(const std::string& name) {
  std::string lower = LowerCase(name);
  if (lower == "doorsys") return DropFormat::kDoorSys;
  if (lower == "door32") return DropFormat::kDoor32;
  if (lower == "dorinfo") return DropFormat::kDorInfo;
  if (lower == "chain") return DropFormat::kChain;
  return std::nullopt;
}

CallerDrop ReadBoardDrop(DropFormat format, const DropSource& source, bool alias) {
  CallerDrop drop;
  switch (format) {
    case DropFormat::kDoorSys: drop = DoorSys(source, alias); break;
    case DropFormat::kDoor32: drop = Door32(source, alias); break;
    case DropFormat::kDorInfo: drop = DorInfo(source); break;
    case DropFormat::kChain: drop = Chain(source, alias); break;
  }
  // The name reaches every other caller's standings and the bulletins.
  drop.name = CutCallerName(drop.name);
  return drop;
}

}  // namespace spelstak::drop
