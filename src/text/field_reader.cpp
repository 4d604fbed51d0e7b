#include "text/field_reader.h"

#include "text/numeric_value.h"

namespace spelstak {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsTerminator(char c) { return c == ',' || IsLineEnd(c); }

}  // namespace

std::string_view DataFileText(std::string_view file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (file.substr(0, kByteOrderMark.size()) == kByteOrderMark) file.remove_prefix(kByteOrderMark.size());
  return file.substr(0, file.find('\x1A'));
}

void FieldReader::SkipToFieldStart() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || IsLineEnd(text_[pos_]))) ++pos_;
}

void FieldReader::SkipTerminator() {
  if (pos_ >= text_.size() || !IsTerminator(text_[pos_])) return;
  char c = text_[pos_++];
  if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

void FieldReader::SkipPastTerminator() {
  while (pos_ < text_.size() && !IsTerminator(text_[pos_])) ++pos_;
  SkipTerminator();
}

std::string_view FieldReader::ReadQuoted() {
  ++pos_;  // the opening quote
  size_t close = text_.find('"', pos_);
  if (close == std::string_view::npos) close = text_.size();
  std::string_view field = text_.substr(pos_, close - pos_);
  pos_ = close;
  SkipPastTerminator();
  return field;
}

bool FieldReader::NextField(std::string* field) {
  std::string_view view;
  bool found = NextFieldView(&view);
  field->assign(view);
  return found;
}

bool FieldReader::NextFieldView(std::string_view* field) {
  *field = {};
  SkipToFieldStart();
  if (pos_ >= text_.size()) return false;
  if (text_[pos_] == '"') {
    *field = ReadQuoted();
    return true;
  }
  size_t start = pos_;
  while (pos_ < text_.size() && !IsTerminator(text_[pos_])) ++pos_;
  *field = text_.substr(start, pos_ - start);
  SkipTerminator();
  return true;
}

bool FieldReader::NextNumber(double* value, bool* isNumber) {
  *value = 0;
  if (isNumber) *isNumber = false;
  SkipToFieldStart();
  if (pos_ >= text_.size()) return false;
  if (text_[pos_] == '"') {
    std::string_view quoted = ReadQuoted();
    *value = NumericValue(quoted);
    if (isNumber) *isNumber = BeginsWithNumber(quoted);
    return true;
  }
  size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ' ' && !IsTerminator(text_[pos_])) ++pos_;
  *value = NumericValue(text_.substr(start, pos_ - start));
  if (isNumber) *isNumber = BeginsWithNumber(text_.substr(start, pos_ - start));
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  SkipTerminator();
  return true;
}

size_t FieldReader::NextFieldOffset() {
  SkipToFieldStart();
  return pos_;
}

bool FieldReader::AtEnd() const {
  size_t i = pos_;
  while (i < text_.size() && (text_[i] == ' ' || IsLineEnd(text_[i]))) ++i;
  return i >= text_.size();
}

}  // namespace spelstak
