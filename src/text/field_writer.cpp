#include "text/field_writer.h"

#include "text/number_text.h"
#include "text/numeric_value.h"

namespace spelstak {

bool NeedsQuotes(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first != std::string_view::npos && text[first] == '"') return true;
  return text.find_first_of(",\r\n\x1A") != std::string_view::npos;
}

std::string FieldText(std::string_view text, bool endsLine, bool startsFile) {
  std::string field;
  AppendFieldText(&field, text, endsLine, startsFile);
  return field;
}

namespace {

// A number text (" 2500", " .5", "-250") keeps its leading blank bare: the
// reader drops it and the value reads back the same, and quoting it would
// change every players and words file. Any other text that starts with a blank
// would lose its blanks written bare.
bool LosesLeadingBlanks(std::string_view text) {
  return !text.empty() && text[0] == ' ' && NumberText(NumericValue(text)) != text;
}

}  // namespace

void AppendFieldText(std::string* out, std::string_view text, bool endsLine, bool startsFile) {
  const bool blank = text.find_first_not_of(' ') == std::string_view::npos;
  const bool byteOrderMark = text.substr(0, 3) == "\xEF\xBB\xBF";
  if (!NeedsQuotes(text) && !(endsLine && blank) && !(startsFile && byteOrderMark) && !LosesLeadingBlanks(text)) {
    out->append(text);
    return;
  }
  *out += '"';
  for (char c : text)
    if (c != '"') *out += c;
  *out += '"';
}

}  // namespace spelstak
