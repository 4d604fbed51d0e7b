#include "text/text_lines.h"

#include <gtest/gtest.h>

namespace spelstak {
namespace {

using Lines = std::vector<std::string>;

// Files from DOS, Unix and old Mac editors, with and without a last line
// end, and a BBS's trailing Ctrl-Z, all give the same lines.
TEST(TextLines, EveryLineEndAndTheEndOfFileMark) {
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\r\nb\x1a"
       "c\r\n",
       {"a", "b"}},
      {"\x1a"
       "a\r\n",
       {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TextLines(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace spelstak
