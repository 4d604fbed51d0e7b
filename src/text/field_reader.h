// The field reader of the data files. Commas and line ends (CR, LF, or CR LF
// taken as one) both end a field, so a reader does not depend on line
// breaks.
//
// A field starts after any leading blanks and line ends. If its first
// character is a double quote, the field is everything up to the next double
// quote (or the end of the text), and the rest up to and including the next
// comma or line end is skipped. Otherwise the field runs up to the next comma
// or line end, which is consumed; trailing blanks are kept. "a,,b" holds
// three fields, the middle one empty.
//
// A UTF-8 byte-order mark that a sysop's editor put in front is passed over,
// and a DOS end-of-file mark (Ctrl-Z) ends the text, so neither becomes part
// of a field; a Ctrl-Z between a field's double quotes, where the writer puts
// one a field holds, is part of the field.
#pragma once

#include <string>
#include <string_view>

namespace spelstak {

class FieldReader {
 public:
  // The reader keeps a view: `text` must outlive it.
  explicit FieldReader(std::string_view text);

  // Reads the next text field into *field. False (and *field empty) when
  // nothing but blanks and line ends is left: reading past the end of the
  // file, which callers report as an error.
  bool NextField(std::string* field);
  // As NextField, the field given as a view of the text's own bytes (a
  // field is always a run of them), so nothing is copied.
  bool NextFieldView(std::string_view* field);

  // Reads the next number: a field as above, except that an unquoted number
  // also ends at a blank. *value is the NumericValue of its text; trailing
  // blanks and then one comma or line end are consumed. So " 2 \r\nNext"
  // gives 2, and a NextField after it gives "Next". False (and *value 0) at
  // the end as for NextField.
  // *isNumber (when given) tells whether the field began with a number at
  // all, so "abc" (value 0) can be told from "0".
  bool NextNumber(double* value, bool* isNumber = nullptr);

  // Passes over the blanks and line ends before the next field and gives
  // where that field starts, as an offset into Text().
  size_t NextFieldOffset();
  // The text as read: after a leading byte-order mark, up to its end (see ReadPart for the end-of-file mark).
  std::string_view Text() const { return text_; }

  // True when no field is left (the next read would return false).
  bool AtEnd() const;

  // The text read so far: after a leading byte-order mark, up to the
  // end-of-file mark once one was met.
  std::string_view ReadPart() const { return text_.substr(0, end_); }
  // Whether the text ended inside a quoted field (a stray double quote).
  bool EndedInOpenQuote() const { return endedInOpenQuote_; }

 private:
  // Whether a byte is left at the reading position; a Ctrl-Z there ends the text.
  bool More();
  void SkipToFieldStart();
  // Consumes one comma or line end at the reading position, if there is one.
  void SkipTerminator();
  // Skips everything up to and including the next comma or line end.
  void SkipPastTerminator();
  std::string_view ReadQuoted();

  std::string_view text_;
  size_t pos_ = 0;
  size_t end_ = 0;  // where the text ends: its size, or the end-of-file mark met
  bool endedInOpenQuote_ = false;
};

}  // namespace spelstak
