/*
 * Feeds text to a fresh screen model and checks the cells and cursor left behind.
 */
#include "platform/screen_model.h"

#include <gtest/gtest.h>

namespace spelstak {
namespace {

TEST(ScreenModel, ConsoleControlBytes) {
  ScreenModel s;
  // Both \r and \n start a new row; \x1d steps back from column 3 to 2, so X replaces f.
  s.Write("ab\rcd\nef\x1dX\a");
  EXPECT_EQ(s.RowTrimmed(1), "ab");
  EXPECT_EQ(s.RowTrimmed(2), "cd");
  EXPECT_EQ(s.RowTrimmed(3), "eX");
  EXPECT_EQ(s.CursorRow(), 3);
  EXPECT_EQ(s.CursorCol(), 3);
}

TEST(ScreenModel, WindowScrollsAndWraps) {
  ScreenModel s;
  s.SetWindow(1, 23);
  s.Locate(24, 1);
  s.Write("status");
  s.SetWindow(1, 23);
  s.Locate(23, 80);
  s.Write("Z");  // column 80 wraps, the last window row scrolls
  EXPECT_EQ(s.CursorRow(), 23);
  EXPECT_EQ(s.CursorCol(), 1);
  // Written on row 23, lifted one row by the scroll; row 24 lies outside the window and stays.
  EXPECT_EQ(s.At(22, 80).ch, 'Z');
  EXPECT_EQ(s.RowTrimmed(24), "status");
}

}  // namespace
}  // namespace spelstak
