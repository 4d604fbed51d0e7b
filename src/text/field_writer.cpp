#include "text/field_writer.h"

namespace spelstak {

bool NeedsQuotes(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first != std::string_view::npos && text[first] == '"') return true;
  return text.find_first_of(",\r\n") != std::string_view::npos;
}

std::string FieldText(std::string_view text, bool endsLine) {
  if (!NeedsQuotes(text) && !(endsLine && text.empty())) return std::string(text);
  std::string quoted = "\"";
  for (char c : text)
    if (c != '"') quoted += c;
  return quoted + "\"";
}

}  // namespace spelstak
