#include "text/text_util.h"

#include <gtest/gtest.h>

namespace spelstak {
namespace {

// Only ASCII letters change case: CP437 bytes in names stay as they are.
TEST(TextUtil, CaseAndTrim) {
  EXPECT_EQ(UpperCase("Abc z9\x84"), "ABC Z9\x84");
  EXPECT_EQ(LowerCase("AbC Z9\x8e"), "abc z9\x8e");
  EXPECT_EQ(Trim("  two words  "), "two words");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight(" x  "), " x");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\tx\t"), "\tx\t");  // blanks are spaces only
}

}  // namespace
}  // namespace spelstak
