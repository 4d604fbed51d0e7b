// Fuzzes the field writer against the field reader: the input is cut into
// texts (each led by a byte: its length in the low six bits, and whether it
// ends its line), written as one data file the way the door writes its
// fields, and read back: every field must come back as it was (a double
// quote the writer leaves out of a quoted field, the leading blank of a
// number text aside), and nothing may be left after the last.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_fields.h"
#include "fuzz_machine.h"
#include "text/field_reader.h"
#include "text/field_writer.h"
#include "text/number_text.h"
#include "text/numeric_value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace spelstak;
  std::vector<std::string> texts, onDisk;
  std::string file;
  size_t i = 0;
  while (i < size) {
    const uint8_t lead = data[i++];
    const size_t length = std::min<size_t>(lead & 0x3F, size - i);
    const bool endsLine = (lead & 0x40) != 0 || i + length >= size;
    std::string text(reinterpret_cast<const char*>(data + i), length);
    i += length;
    onDisk.push_back(FieldText(text, endsLine, /*startsFile=*/file.empty()));
    file += onDisk.back() + (endsLine ? "\r\n" : ",");
    texts.push_back(std::move(text));
  }
  FieldReader reader(file);
  std::string field;
  for (size_t f = 0; f < texts.size(); ++f) {
    if (!reader.NextField(&field)) fuzz::Fail("the file ends before field " + std::to_string(f + 1), file);
    if (!onDisk[f].empty() && onDisk[f][0] == ' ' && NumberText(NumericValue(texts[f])) != texts[f])
      fuzz::Fail("field " + std::to_string(f + 1) + " lost its leading blanks", file);
    if (field != fuzz::ReadBackOf(texts[f], onDisk[f]))
      fuzz::Fail("field " + std::to_string(f + 1) + " did not read back", file);
  }
  if (!reader.AtEnd()) fuzz::Fail("a field is left after the last one written", file);
  return 0;
}
