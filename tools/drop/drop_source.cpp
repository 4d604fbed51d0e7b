/*
 * Splits a drop file into trimmed lines once, at construction, and judges them only when they are
 * asked for. Count goes through Number and Number through Text, so numeric reads meet the same
 * checks for NUL bytes, missing lines and control bytes before their digits are parsed.
 */
#include "drop/drop_source.h"

#include "text/text_lines.h"
#include "text/text_util.h"

namespace spelstak::drop {

namespace {

// Nine digits give at most 999999999, which fits even a 32-bit long, so the sum in WholeNumber
// cannot overflow.
constexpr size_t kMostDigits = 9;

bool HoldsControlByte(const std::string& line) {
  // Unsigned, so that bytes above 127, such as accented letters, do not turn negative and pass for
  // control bytes.
  for (unsigned char ch : line) {
    if (ch < 32 || ch == 127) return true;
  }
  return false;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

bool WholeNumber(std::string_view text, long* value) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // The sign is already off, so a lone "-" fails here; on failure `*value` is left alone.
  if (text.empty() || text.size() > kMostDigits) return false;
  long n = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
    n = n * 10 + (ch - '0');
  }
  *value = negative ? -n : n;
  return true;
}

DropSource::DropSource(std::string_view text) {
  for (std::string& line : TextLines(text)) {
    // This line is not stored yet, hence the + 1: a NUL in the first line gives 1, and 0 stays
    // free for none.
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
  if (!WholeNumber(line, &value)) throw DropProblem{n, what + " " + Quoted(line) + " is not a number"};
  return value;
}

long DropSource::Count(int n, const std::string& what) const {
  long value = Number(n, what);
  if (value < 0) throw DropProblem{n, what + " " + Quoted(Text(n, what)) + " is negative"};
  return value;
}

}  // namespace spelstak::drop
