#include "door/output.h"

#include <gtest/gtest.h>

#include "support/test_call.h"

namespace spelstak {
namespace {

TEST(Output, WhiteLineToAnsiAndPlainCallers) {
  TestCall ansi({.ansi = true});
  ShowWhiteLine(ansi.call, std::string());
  EXPECT_EQ(Escaped(ansi.Sent()), "\\e[1;37;40m\\r\\n\\r\\e[1;37;40m");
  TestCall plain;
  ShowYellow(plain.call, plain.call.cs.outText = "Hi");
  ShowWhiteLine(plain.call, plain.call.cs.outText);
  EXPECT_EQ(Escaped(plain.Sent()), "Hi\\r\\n\\r");
  EXPECT_EQ(plain.call.screen.RowTrimmed(1), "Hi");
  EXPECT_EQ(plain.call.screen.CursorRow(), 2);
}

}  // namespace
}  // namespace spelstak
