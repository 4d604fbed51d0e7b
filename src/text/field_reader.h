// The field reader of the data files. Commas and line ends both end a field,
// so a reader does not depend on line breaks. A field starts after any
// leading blanks and line ends; if its first character is a double quote the
// field is everything up to the next double quote (the rest of that field up
// to the next comma or line end is skipped); otherwise it runs up to the next
// comma or line end (trailing blanks kept).
#pragma once

#include <string>
#include <string_view>

namespace spelstak {

class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  // Reads the next text field into *field. False when the text is used up
  // (reading past the end of the file).
  bool NextField(std::string* field);

  // Reads the next field and takes its numeric value (a count line).
  bool NextNumber(double* value);

  bool AtEnd() const;

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace spelstak
