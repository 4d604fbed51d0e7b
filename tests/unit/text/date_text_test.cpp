/*
 * Checks that DateText gives month-day-year and TimeText a 24-hour time, with one-digit parts
 * padded to two: March 7 becomes 03-07.
 */
#include "text/date_text.h"

#include <gtest/gtest.h>

namespace spelstak {
namespace {

TEST(DateText, PadsEveryPart) {
  CivilTime t{.year = 2024, .month = 3, .day = 7, .hour = 9, .minute = 5, .second = 0};
  EXPECT_EQ(DateText(t), "03-07-2024");
  EXPECT_EQ(TimeText(t), "09:05:00");
  CivilTime late{.year = 1999, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59};
  EXPECT_EQ(DateText(late), "12-31-1999");
  EXPECT_EQ(TimeText(late), "23:59:59");
}

}  // namespace
}  // namespace spelstak
