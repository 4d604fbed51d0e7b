/*
 * Splits a text into fields through one forward position that text and number reads share, so the
 * two can be mixed. A read skips to the field's start, takes its bytes and consumes what ends it,
 * leaving the position ready for the next. Once a Ctrl-Z is met at the position, the end of the
 * text moves back to it and later reads find nothing.
 */
#include "text/field_reader.h"

#include <algorithm>

#include "text/numeric_value.h"

namespace spelstak {

namespace {

constexpr char kEndOfFile = '\x1A';

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsTerminator(char c) { return c == ',' || IsLineEnd(c); }

std::string_view AfterByteOrderMark(std::string_view file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (file.substr(0, kByteOrderMark.size()) == kByteOrderMark) file.remove_prefix(kByteOrderMark.size());
  return file;
}

}  // namespace

FieldReader::FieldReader(std::string_view text) : text_(AfterByteOrderMark(text)), end_(text_.size()) {}

bool FieldReader::More() {
  if (pos_ < end_ && text_[pos_] == kEndOfFile) end_ = pos_;
  return pos_ < end_;
}

void FieldReader::SkipToFieldStart() {
  while (More() && (text_[pos_] == ' ' || IsLineEnd(text_[pos_]))) ++pos_;
}

void FieldReader::SkipTerminator() {
  if (!More() || !IsTerminator(text_[pos_])) return;
  char c = text_[pos_++];
  if (c == '\r' && More() && text_[pos_] == '\n') ++pos_;
}

void FieldReader::SkipPastTerminator() {
  while (More() && !IsTerminator(text_[pos_])) ++pos_;
  SkipTerminator();
}

std::string_view FieldReader::ReadQuoted() {
  ++pos_;  // the opening quote
  // The search looks past any Ctrl-Z, so one between the quotes stays in the field; only without a
  // closing quote does it end the text.
  size_t close = text_.find('"', pos_);
  if (close >= end_) {
    // No closing quote: the field runs to the end of the text.
    end_ = std::min(end_, text_.find(kEndOfFile, pos_));
    close = end_;
    endedInOpenQuote_ = true;
  }
  std::string_view field = text_.substr(pos_, close - pos_);
  pos_ = close;
  // Starts on the closing quote, so "ab"xy,c gives ab and the next field is c.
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
  if (!More()) return false;
  if (text_[pos_] == '"') {
    *field = ReadQuoted();
    return true;
  }
  size_t start = pos_;
  while (More() && !IsTerminator(text_[pos_])) ++pos_;
  *field = text_.substr(start, pos_ - start);
  SkipTerminator();
  return true;
}

bool FieldReader::NextNumber(double* value, bool* isNumber) {
  *value = 0;
  if (isNumber) *isNumber = false;
  SkipToFieldStart();
  if (!More()) return false;
  if (text_[pos_] == '"') {
    std::string_view quoted = ReadQuoted();
    *value = NumericValue(quoted);
    if (isNumber) *isNumber = BeginsWithNumber(quoted);
    return true;
  }
  size_t start = pos_;
  while (More() && text_[pos_] != ' ' && !IsTerminator(text_[pos_])) ++pos_;
  *value = NumericValue(text_.substr(start, pos_ - start));
  if (isNumber) *isNumber = BeginsWithNumber(text_.substr(start, pos_ - start));
  while (More() && text_[pos_] == ' ') ++pos_;
  // A blank alone also separates numbers: after 12 is read from "12 34", the position is at 34 and
  // there is no terminator to consume.
  SkipTerminator();
  return true;
}

size_t FieldReader::NextFieldOffset() {
  SkipToFieldStart();
  return pos_;
}

// Looks ahead with its own index, and tests for Ctrl-Z itself because More may move end_, which a
// const method cannot do.
bool FieldReader::AtEnd() const {
  size_t i = pos_;
  while (i < end_ && (text_[i] == ' ' || IsLineEnd(text_[i]))) ++i;
  return i >= end_ || text_[i] == kEndOfFile;
}

}  // namespace spelstak
