// The lines of a board's drop file as the bridge reads them: line ends as
// the door's own text files have them (CR LF, LF or CR; a Ctrl-Z ends the
// text), a UTF-8 byte-order mark at the start passed over, each line
// trimmed, asked for by its number from 1. A line that is not there or will
// not do throws a DropProblem naming it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spelstak::drop {

// A bad drop file: the line at fault (0 when no one line is) and why.
struct DropProblem {
  int line = 0;
  std::string problem;
};

class DropSource {
 public:
  explicit DropSource(std::string_view text);

  int LineCount() const { return static_cast<int>(lines_.size()); }
  bool Has(int n) const { return n >= 1 && n <= LineCount(); }

  // Line n, trimmed; `what` names it in a problem. A missing line, or one
  // holding a control byte (a binary file), is a problem.
  const std::string& Text(int n, const std::string& what) const;

  // Line n as a number (digits with an optional sign and decimal part, the
  // decimal part floored, as WWIV writes its seconds left "2700.00"): a
  // problem when it holds anything else, nothing, or more digits before the
  // point than any drop file writes.
  long Number(int n, const std::string& what) const;
  // The same, 0 or more.
  long Count(int n, const std::string& what) const;

 private:
  std::vector<std::string> lines_;
  int firstNul_ = 0;  // the line of the first NUL byte, 0 when none
};

// The whole number `text` holds (digits, an optional sign, nothing else);
// false when it holds anything else, nothing, or more than nine digits.
bool WholeNumber(std::string_view text, long* value);

// The same with a decimal part allowed after the digits ("2700.00", "-4.5"),
// the value floored; an exponent, a hexadecimal form or a point without
// digits on both sides is no number.
bool FlooredNumber(std::string_view text, long* value);

// `text` in double quotes for a message, cut to its first 40 bytes and
// "..." when longer, so a line of megabytes never fills the node's log.
std::string Quoted(std::string_view text);

}  // namespace spelstak::drop
