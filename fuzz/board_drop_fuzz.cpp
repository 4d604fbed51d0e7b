// Fuzzes the drop-file bridge: the input's first byte picks the board's
// format (low two bits) and the alias choice (bit 2); the rest is the board's
// drop file. Either it is refused with a problem, or the door's drop file
// written from it reads back, by the door's own line rules, as the same
// caller: 11 lines, the name, a speed that is 0 only for a console call, the
// minutes and the ANSI flag.
#include <cstddef>
#include <cstdint>

#include "drop/board_drop.h"
#include "fuzz_machine.h"
#include "text/numeric_value.h"
#include "text/text_lines.h"
#include "text/text_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace spelstak;
  using namespace spelstak::drop;
  if (size == 0) return 0;
  const DropFormat formats[] = {DropFormat::kDoorSys, DropFormat::kDoor32, DropFormat::kDorInfo, DropFormat::kChain};
  CallerDrop caller;
  try {
    DropSource source(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    caller = ReadBoardDrop(formats[data[0] & 3], source, (data[0] & 4) != 0);
  } catch (const DropProblem&) {
    return 0;
  }
  const std::string text = DoorDropText(caller);
  const std::vector<std::string> lines = TextLines(text);
  if (lines.size() != 11) fuzz::Fail("the door's drop file is not 11 lines", text);
  if (Trim(lines[1]) != caller.name) fuzz::Fail("the name does not read back", text);
  if ((Trim(lines[4]) == "0") != caller.atConsole) fuzz::Fail("a remote call reads as one at the console", text);
  if (NumericValue(lines[6]) != static_cast<double>(caller.minutesLeft))
    fuzz::Fail("the minutes do not read back", text);
  if (Trim(lines[9]) != (caller.ansi ? "TRUE" : "FALSE")) fuzz::Fail("the ANSI flag does not read back", text);
  return 0;
}
