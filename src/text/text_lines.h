// The lines of a text file as the door reads its configuration file and the
// drop file (text/line_pieces.h reads the instructions by the same rules, a
// part at a time): CR LF, LF or a lone CR each end a line; a last line
// without a line end is still a line, an empty text after the last line end
// is not; a Ctrl-Z (the DOS end-of-file mark BBS software often leaves) ends
// the text. Lines come without their line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spelstak {

std::vector<std::string> TextLines(std::string_view text);

}  // namespace spelstak
