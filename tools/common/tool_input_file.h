// How the sysop's tools read a data file: whole, within the bound that fits
// it (ReadToolInput), giving up with the tool's one error line naming it.
#pragma once

#include <cstddef>
#include <string>

#include "common/tool_failure.h"
#include "platform/tool_input.h"

namespace spelstak {

// The whole of `file`, of at most `most` bytes; ToolFailure (exit 2) naming
// it when it cannot be read or is not such a file. With `exists` given, a
// missing file is "" with *exists false instead of a failure.
inline std::string ReadToolFileWithin(FileSystem& fs, const std::string& file, size_t most, bool* exists = nullptr) {
  std::string text;
  Status s = ReadToolInput(fs, file, most, &text);
  if (exists) {
    *exists = !s.NotFound();
    if (s.NotFound()) return {};
  }
  if (!s.Succeeded()) FailOn(s, file);
  return text;
}

}  // namespace spelstak
