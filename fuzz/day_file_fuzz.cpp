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
  m.files.files[fuzz::kConfigName] = fuzz::ConfigText("3");
  std::string& day = m.files.files["SPELSTAK.DAY"];
  day.assign(reinterpret_cast<const char*>(data), size);
  RunDoor(m.platform, fuzz::kConfigName);
  fuzz::CheckDataFilesRead(m);
  if (m.files.files.count("SPELSTAK.ERR") != 0) return 0;  // refused through the trap, as it may be

  FieldReader reader(day);
  std::string field;
  if (!reader.NextField(&field) || field != "12-24-2026") fuzz::Fail("the day file's date is lost", day);
  int plays = 0;
  while (reader.NextField(&field)) plays += field == "Jane Doe";
  if (plays == 0) fuzz::Fail("this play is not in the day file", day);
  return 0;
}
