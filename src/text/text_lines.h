// The lines of a text file as the door reads its configuration file, the
// drop file and the instructions: CR LF, LF or a lone CR each end a line; a
// last line without a line end is still a line, an empty text after the last
// line end is not; a Ctrl-Z (the DOS end-of-file mark BBS software often
// leaves) ends the text. Lines come without their line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spelstak {

std::vector<std::string> TextLines(std::string_view text);

}  // namespace spelstak
