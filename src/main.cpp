// Entry: the command line, the real platform, one call, the exit status.
// Whatever way the run ends, the sysop's terminal is given back first.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "door_usage.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/hangup_signal.h"
#include "platform/platform.h"
#include "platform/serial_port.h"
#include "shell/startup.h"

namespace {

// The devices SPELSTAK_COM<n> names for the COM ports the drop file may
// name (1 to 255), read once here for the whole run. A variable set empty
// names no device: the port's open refuses it.
spelstak::SerialDeviceMap DevicesFromEnvironment() {
  spelstak::SerialDeviceMap devices;
  for (int n = 1; n <= 255; ++n) {
    const char* device = std::getenv(("SPELSTAK_COM" + std::to_string(n)).c_str());
    if (device != nullptr) devices[n] = device;
  }
  return devices;
}

// The caller is on the door's own stdin/stdout when any COM port's device is "stdio".
bool CallerOnStdio(const spelstak::SerialDeviceMap& devices) {
  for (const auto& [port, device] : devices)
    if (device == "stdio") return true;
  return false;
}

// Standard error is the caller's line when the caller is on stdio and
// standard error is the same open file as standard output (a telnet daemon
// hands the door one pseudo-terminal for all three); unknown counts as so.
bool StderrIsCallersLine(const spelstak::SerialDeviceMap& devices) {
  if (!CallerOnStdio(devices)) return false;
  struct stat out {};
  struct stat err {};
  if (::fstat(1, &out) != 0 || ::fstat(2, &err) != 0) return true;
  return out.st_dev == err.st_dev && out.st_ino == err.st_ino;
}

std::unique_ptr<spelstak::Console> PickConsole(const spelstak::SerialDeviceMap& devices) {
  if (::isatty(0) && ::isatty(1) && !CallerOnStdio(devices)) {
    if (auto console = spelstak::NewCursesConsole()) return console;
  }
  return spelstak::NewHeadlessConsole();
}

// Closes the console on every way out of main, exceptions included.
struct ConsoleCloser {
  spelstak::Console& console;
  ~ConsoleCloser() { console.Close(); }
};

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer before anything is opened or drawn.
  if (const char* info = spelstak::DoorInfoText(argc, argv)) {
    std::fputs(info, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  spelstak::InstallHangupHandlers();

  const spelstak::SerialDeviceMap devices = DevicesFromEnvironment();
  std::unique_ptr<spelstak::Console> console = PickConsole(devices);
  int status = 1;
  std::string sysopNote;
  {
    ConsoleCloser closer{*console};
    try {
      auto clock = spelstak::NewSystemClock();
      auto random = spelstak::NewRandom();
      auto files = spelstak::NewPosixFileSystem();
      auto serial = spelstak::NewPosixSerialPort();
      spelstak::Platform platform{*console, *serial, *clock, *random, *files};
      status = spelstak::RunDoor(platform, commandLine, devices, &sysopNote);
      serial->Close();
    } catch (const std::exception& e) {
      console->Close();
      std::fprintf(stderr, "spelstak: %s\n", e.what());
      return 1;
    } catch (...) {
      console->Close();
      std::fprintf(stderr, "spelstak: stopped by an unexpected error\n");
      return 1;
    }
  }
  // The console is given back: what failed, for the sysop, off the caller's line.
  if (!sysopNote.empty() && !StderrIsCallersLine(devices)) std::fprintf(stderr, "  %s\n", sysopNote.c_str());
  return status;
}
