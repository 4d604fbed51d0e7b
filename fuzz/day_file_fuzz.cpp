// Fuzzes the day file: any bytes as SPELSTAK.DAY at the start of a call with
// a daily limit. When the start-up got past the day file without the error
// trap, the file must hold today's date first and this play's line.
#include <cstddef>
#include <cstdint>

#include "fuzz_machine.h"
#include "shell/startup.h"
#include "text/field_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace spelstak;
  FakeMachine m;
  fuzz::LayOutFiles(m);
  fuzz::HangUpAtFirstWait(m);
  m.disk.Put(fuzz::kConfigName, fuzz::ConfigText("3"));
  m.disk.Put("SPELSTAK.DAY", std::string(reinterpret_cast<const char*>(data), size));
  RunDoor(m.platform, fuzz::kConfigName);
  const std::string day = m.disk.File("SPELSTAK.DAY");
  fuzz::CheckDataFilesRead(m);
  if (m.disk.Has("SPELSTAK.ERR")) return 0;  // refused through the trap, as it may be

  FieldReader reader(day);
  std::string field;
  if (!reader.NextField(&field) || field != "12-24-2026") fuzz::Fail("the day file's date is lost", day);
  int plays = 0;
  while (reader.NextField(&field)) plays += field == "Jane Doe";
  if (plays == 0) fuzz::Fail("this play is not in the day file", day);
  return 0;
}
