#include "text/field_writer.h"

namespace spelstak {

bool NeedsQuotes(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first != std::string_view::npos && text[first] == '"') return true;
  return text.find_first_of(",\r\n") != std::string_view::npos;
}

std::string FieldText(std::string_view text, bool endsLine) {
  std::string field;
  AppendFieldText(&field, text, endsLine);
  return field;
}

void AppendFieldText(std::string* out, std::string_view text, bool endsLine) {
  if (!NeedsQuotes(text) && !(endsLine && text.empty())) {
    out->append(text);
    return;
  }
  *out += '"';
  for (char c : text)
    if (c != '"') *out += c;
  *out += '"';
}

}  // namespace spelstak
