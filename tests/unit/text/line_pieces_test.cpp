// The instructions' line reader against TextLines: the same lines from the
// text whole and from parts of every size (so a CR LF or a Ctrl-Z falls on a
// part's edge), and a line longer than the limit given in pieces as it comes.
#include "text/line_pieces.h"

#include <gtest/gtest.h>

#include "text/text_lines.h"

namespace spelstak {
namespace {

struct Read {
  std::vector<std::string> lines;
  size_t longestPiece = 0;
  int parts = 0;              // parts read so far
  int partsAtFirstPiece = 0;  // parts read when the first piece came out
};

Read ReadInParts(const std::string& text, size_t partSize, size_t limit) {
  Read r;
  size_t offset = 0;
  LinePieces pieces(limit, [&] {
    std::string part = text.substr(std::min(offset, text.size()), partSize);
    offset += part.size();
    ++r.parts;
    return part;
  });
  std::string line;
  std::string_view piece;
  bool endsLine = false;
  while (pieces.Next(&piece, &endsLine)) {
    if (r.partsAtFirstPiece == 0) r.partsAtFirstPiece = r.parts;
    line += piece;
    r.longestPiece = std::max(r.longestPiece, piece.size());
    if (endsLine) r.lines.push_back(std::move(line)), line.clear();
  }
  EXPECT_EQ(line, "") << "a piece left without its line's end";
  return r;
}

TEST(LinePieces, SameLinesAsTheWholeTextFromPartsOfAnySize) {
  const std::string texts[] = {"",
                               "\r\n",
                               "a\r\nb\r\n",
                               "a\nb",
                               "a\rb\r",
                               "a\r\r\nb",
                               "a\n\nb\n",
                               "a\r\nb\x1a"
                               "c\r\n",
                               "\x1a"
                               "a\r\n",
                               "abc\r",
                               "abcdefgh\r\nij",
                               "abcd\r\x1a"};
  for (const std::string& text : texts) {
    for (size_t part = 1; part <= 4; ++part) {
      for (size_t limit : {3u, 100u}) {
        EXPECT_EQ(ReadInParts(text, part, limit).lines, TextLines(text))
            << "text " << ::testing::PrintToString(text) << " part " << part << " limit " << limit;
      }
    }
  }
}

TEST(LinePieces, ALongLineComesInPiecesAsItIsRead) {
  const std::string text = std::string(10000, 'x') + "\r\nend";
  Read r = ReadInParts(text, 64, 100);
  EXPECT_EQ(r.lines, (std::vector<std::string>{std::string(10000, 'x'), "end"}));
  // Never much more than the limit and a part at once, and the first piece
  // out as soon as the limit's worth has been read.
  EXPECT_LE(r.longestPiece, 100u + 64u);
  EXPECT_EQ(r.partsAtFirstPiece, 2);
  // A line with no end at all still comes out, piece by piece.
  r = ReadInParts(std::string(1000, 'y'), 7, 10);
  EXPECT_EQ(r.lines, (std::vector<std::string>{std::string(1000, 'y')}));
  EXPECT_LE(r.longestPiece, 17u);
}

}  // namespace
}  // namespace spelstak
