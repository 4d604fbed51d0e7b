// Fuzzes the configuration file: any bytes as the file named on the command
// line (a remote call, first byte even) or as SPELSTAK.cfg of a local call
// (odd), through the whole start-up up to the first wait for the caller;
// the data files left behind must still read.
#include <cstddef>
#include <cstdint>

#include "fuzz_machine.h"
#include "shell/startup.h"
#include "text/text_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace spelstak;
  FakeMachine m;
  fuzz::LayOutFiles(m);
  fuzz::HangUpAtFirstWait(m);
  std::string text(reinterpret_cast<const char*>(data), size);
  bool local = size > 0 && (data[0] & 1) != 0;
  m.disk.Put(local ? "SPELSTAK.cfg" : fuzz::kConfigName, text);
  RunDoor(m.platform, local ? "LOCAL" : fuzz::kConfigName);
  // A bulletin the sysop names after a data file is written over it, as asked.
  if (UpperCase(text).find("SPELSTAK.") == std::string::npos) fuzz::CheckDataFilesRead(m);
  return 0;
}
