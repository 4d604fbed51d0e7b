#include "text/line_pieces.h"

#include <utility>

namespace spelstak {

LinePieces::LinePieces(size_t limit, std::function<std::string()> readMore)
    : limit_(limit), readMore_(std::move(readMore)) {}

void LinePieces::ReadMore() {
  held_.erase(0, pos_);
  pos_ = 0;
  std::string more = readMore_();
  if (more.empty()) atEnd_ = true;
  held_ += more;
}

// Gives `size` bytes from the reading position and passes `skip` more (the
// line end).
bool LinePieces::Give(std::string_view* piece, bool* endsLine, size_t size, size_t skip, bool ends) {
  *piece = std::string_view(held_).substr(pos_, size);
  *endsLine = ends;
  inLine_ = !ends;
  pos_ += size + skip;
  return true;
}

bool LinePieces::Next(std::string_view* piece, bool* endsLine) {
  for (;;) {
    if (stopped_) return false;
    std::string_view rest = std::string_view(held_).substr(pos_);
    size_t end = rest.find_first_of("\r\n\x1a");
    if (end != std::string_view::npos && rest[end] == '\x1a') {
      stopped_ = true;
      if (end == 0 && !inLine_) return false;
      return Give(piece, endsLine, end, 0, true);
    }
    if (end != std::string_view::npos) {
      // A CR at the end of what is held may be the first half of CR LF.
      if (rest[end] == '\r' && end + 1 == rest.size() && !atEnd_) {
        ReadMore();
        continue;
      }
      size_t skip = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1;
      return Give(piece, endsLine, end, skip, true);
    }
    if (rest.size() >= limit_) return Give(piece, endsLine, limit_, 0, false);
    if (!atEnd_) {
      ReadMore();
      continue;
    }
    stopped_ = true;
    if (rest.empty() && !inLine_) return false;
    return Give(piece, endsLine, rest.size(), 0, true);
  }
}

}  // namespace spelstak
