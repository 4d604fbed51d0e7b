/*
 * Splits a drop file into trimmed lines once, then hands them out by number and checks a line's
 * bytes only when it is asked for. Number goes through Text and Count through Number, so a missing
 * line or a control byte is caught before the digits are parsed. The parsers report a bad number
 * by returning false, and Number turns that into a DropProblem with the line and what it should
 * hold.
 */
#include "drop/drop_source.h"

#include "text/text_lines.h"
#include "text/text_util.h"

namespace spelstak::drop {

namespace {

constexpr size_t kMostDigits = 9;
constexpr size_t kMostQuotedBytes = 40;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool HoldsControlByte(const std::string& line) {
  for (char byte : line) {
    // The cast keeps bytes from 128 up, such as accented letters, from turning negative where char
    // is signed and counting as control bytes.
    const auto ch = static_cast<unsigned char>(byte);
    if (ch < 32 || ch == 127) return true;
  }
  return false;
}

}  // namespace

std::string Quoted(std::string_view text) {
  if (text.size() <= kMostQuotedBytes) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, kMostQuotedBytes)) + "...\"";
}

bool WholeNumber(std::string_view text, long* value) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // Nine digits at most keeps n within 999999999, which fits even a 32-bit long.
  if (text.empty() || text.size() > kMostDigits) return false;
  long n = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
    n = n * 10 + (ch - '0');
  }
  *value = negative ? -n : n;
  return true;
}

bool FlooredNumber(std::string_view text, long* value) {
  const size_t point = text.find('.');
  if (point == std::string_view::npos) return WholeNumber(text, value);
  std::string_view fraction = text.substr(point + 1);
  if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string_view::npos) return false;
  std::string_view whole = text.substr(0, point);
  // The whole part must hold a digit, so whole[0] exists below; "-0.5" gives 0 here and -1 after
  // flooring.
  if (!WholeNumber(whole, value)) return false;
  // Floored: below zero, any fraction at all takes the value one further down.
  if (whole[0] == '-' && fraction.find_first_not_of('0') != std::string_view::npos) --*value;
  return true;
}

DropSource::DropSource(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  for (std::string& line : TextLines(text)) {
    // LineCount() does not yet include this line, hence the 1 added: a NUL in the third line finds
    // two stored and records 3.
    if (firstNul_ == 0 && line.find('\0') != std::string::npos) firstNul_ = LineCount() + 1;
    lines_.push_back(Trim(line));
  }
}

const std::string& DropSource::Text(int n, const std::string& what) const {
  // A NUL byte anywhere is a binary file, whichever lines are used.
  if (firstNul_ != 0) throw DropProblem{firstNul_, "holds a NUL byte: not a text drop file"};
  if (!Has(n)) {
    std::string size =
        LineCount() == 0 ? "the file is empty" : "the file ends after line " + std::to_string(LineCount());
    throw DropProblem{n, what + " is missing (" + size + ")"};
  }
  const std::string& line = lines_[static_cast<size_t>(n - 1)];
  if (HoldsControlByte(line)) throw DropProblem{n, what + " holds a control byte: not a text drop file"};
  return line;
}

long DropSource::Number(int n, const std::string& what) const {
  const std::string& line = Text(n, what);
  long value = 0;
  if (line.empty()) throw DropProblem{n, what + " holds no number"};
  if (!FlooredNumber(line, &value)) throw DropProblem{n, what + " " + Quoted(line) + " is not a number"};
  return value;
}

long DropSource::Count(int n, const std::string& what) const {
  long value = Number(n, what);
  if (value < 0) throw DropProblem{n, what + " " + Quoted(Text(n, what)) + " is negative"};
  return value;
}

}  // namespace spelstak::drop
