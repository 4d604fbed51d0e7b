#include "text/number_text.h"

#include <gtest/gtest.h>

#include "text/numeric_value.h"

namespace spelstak {
namespace {

struct NumberCase {
  double value;
  const char* text;
};

// Values shown to callers and written to files, and the edges of the fixed
// form: 7 digits before the point, 7 digits after it, rounding that carries
// into an eighth digit.
const NumberCase kNumbers[] = {
    {0, " 0"},
    {-0.0, " 0"},
    {100, " 100"},
    {-250, "-250"},
    {2500, " 2500"},
    {0.5, " .5"},
    {-0.25, "-.25"},
    {3.25, " 3.25"},
    {2499.5f, " 2499.5"},
    {0.1f, " .1"},
    {0.01f, " .01"},
    {1.1f, " 1.1"},
    {1.0f / 3, " .3333333"},
    {2.0 / 3, " .6666667"},
    {1234567, " 1234567"},
    {-9999999, "-9999999"},
    {9999999.5, " 1E+07"},
    {12345678, " 1.234568E+07"},
    {-12345678, "-1.234568E+07"},
    {1e7, " 1E+07"},
    {123456789012.0, " 1.234568E+11"},
    {1234567.4, " 1234567"},
    {123456.75, " 123456.8"},
    {0.0000001, " .0000001"},
    {0.00000015, " 1.5E-07"},
    {0.0001234, " .0001234"},
    {0.00001234, " 1.234E-05"},
    {-1.5e-20, "-1.5E-20"},
    {1e100, " 1E+100"},
};

TEST(NumberText, Table) {
  for (const NumberCase& c : kNumbers) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

// What a file holds must read back as the number that was written.
TEST(NumberText, ReadsBackAsItself) {
  for (const NumberCase& c : kNumbers) {
    std::string text = NumberText(c.value);
    EXPECT_EQ(NumberText(NumericValue(text)), text);
  }
  // Money is float: a float of at most 7 significant digits comes back exact.
  for (float f : {2499.5f, 0.1f, 0.01f, 1.1f, -24.75f, 1234567.0f, 0.0000123f, 3.4e38f, 16777220.0f})
    EXPECT_EQ(static_cast<float>(NumericValue(NumberText(f))), f) << NumberText(f);
  for (double d : {0.5, -0.25, 3.25, 2500.0, 1e7, 1.5e-7, 1234567.0})
    EXPECT_EQ(NumericValue(NumberText(d)), d) << NumberText(d);
}

}  // namespace
}  // namespace spelstak
