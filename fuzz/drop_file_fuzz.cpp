// Fuzzes the drop file: any bytes as the BBS's per-call file of a remote
// call, through the whole start-up (port, players file, daily limit) up to
// the first wait for the caller; the files left behind must still read.
#include <cstddef>
#include <cstdint>

#include "fuzz_machine.h"
#include "shell/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace spelstak;
  FakeMachine m;
  fuzz::LayOutFiles(m);
  fuzz::HangUpAtFirstWait(m);
  m.disk.Put(fuzz::kConfigName, fuzz::ConfigText("3"));
  m.disk.Put(fuzz::kDropName, std::string(reinterpret_cast<const char*>(data), size));
  RunDoor(m.platform, fuzz::kConfigName);
  fuzz::CheckDataFilesRead(m);
  return 0;
}
