// The lines of a text read a part at a time, as TextLines (text/text_lines.h)
// gives them from the whole text: CR LF, LF or a lone CR end a line; a last
// line without a line end is still a line, an empty text after the last line
// end is not; a Ctrl-Z ends the text. At most about `limit` bytes of a line
// are held: a longer line comes out in pieces as it is read, the last piece
// marked as ending the line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace spelstak {

class LinePieces {
 public:
  // `readMore` gives the next part of the text, "" once there is none.
  LinePieces(size_t limit, std::function<std::string()> readMore);

  // The next piece of a line into *piece (valid until the next call), with
  // *endsLine true when the line ends with it; false at the end of the text.
  bool Next(std::string_view* piece, bool* endsLine);

 private:
  bool Give(std::string_view* piece, bool* endsLine, size_t size, size_t skip, bool ends);
  void ReadMore();

  size_t limit_;
  std::function<std::string()> readMore_;
  std::string held_;
  size_t pos_ = 0;        // the first byte of held_ not yet given
  bool atEnd_ = false;    // readMore_ has nothing more
  bool stopped_ = false;  // a Ctrl-Z or the end has been given
  bool inLine_ = false;   // pieces of a line given, not yet its end
};

}  // namespace spelstak
