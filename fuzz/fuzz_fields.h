// How the fuzz targets compare a field with what the reader gave back.
#pragma once

#include <string>
#include <string_view>

namespace spelstak::fuzz {

// What the reader gives back for a field the writer wrote as `onDisk` from
// `text`: a quoted field is the text without its double quotes (the writer
// leaves them out), a bare one the text after its leading blanks (only a
// number text is written bare with a leading blank).
inline std::string ReadBackOf(std::string_view text, std::string_view onDisk) {
  std::string back;
  if (!onDisk.empty() && onDisk[0] == '"') {
    for (char c : text)
      if (c != '"') back += c;
    return back;
  }
  size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// Whether a field read, written and read again is still the same field:
// equal but for leading blanks and double quotes, the two things a rewrite
// may drop. A field shifted from another place differs.
inline bool SameField(std::string_view was, std::string_view now) {
  auto normal = [](std::string_view s) {
    std::string n;
    size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return n;
    for (char c : s.substr(first))
      if (c != '"') n += c;
    return n;
  };
  return normal(was) == normal(now);
}

}  // namespace spelstak::fuzz
