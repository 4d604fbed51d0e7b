#include "text/numeric_value.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "text/number_text.h"

namespace spelstak {
namespace {

TEST(NumericValue, Table) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"5 apples", 5},     {"1.0", 1},     {"01", 1},  {"U", 0},          {"", 0},        {"-0.5", -0.5},
      {" .5", 0.5},        {"1e", 1},      {"1e+", 1}, {"1E3", 1000},     {"1e-2", 0.01}, {"2D2", 200},
      {"2d+2", 200},       {"  +7", 7},    {"-", 0},   {".", 0},          {"-.", 0},      {"5.", 5},
      {"1.5E+07x", 1.5e7}, {"12,34", 12},  {"- 5", 0}, {"3-4", 3},        {"\t5", 0},     {"1 2", 1},
      {"$5", 0},           {"1.2.3", 1.2}, {"e5", 0},  {"0000.25", 0.25},
  };
  for (const Case& c : cases) EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumericValue, OutOfRange) {
  EXPECT_EQ(NumericValue("1e999"), HUGE_VAL);
  EXPECT_EQ(NumericValue("-1D400"), -HUGE_VAL);
  EXPECT_EQ(NumericValue(std::string(400, '9')), HUGE_VAL);
  EXPECT_EQ(NumericValue("1e-999"), 0);
  EXPECT_EQ(NumericValue("0." + std::string(400, '0') + "1"), 0);
  EXPECT_EQ(NumericValue("0." + std::string(400, '0') + "1e999"), HUGE_VAL);
}

// The console code may set a locale whose decimal mark is a comma; numbers
// in data files must be written and read the same regardless.
TEST(NumericValue, IgnoresLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  bool tried = false;
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
    if (!std::setlocale(LC_NUMERIC, name)) continue;
    tried = true;
    EXPECT_EQ(NumericValue("2499.5"), 2499.5);
    EXPECT_EQ(NumberText(2499.5), " 2499.5");
    EXPECT_EQ(NumberText(12345678), " 1.234568E+07");
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  // CI installs one and says so: there the test must run, never be skipped.
  if (!tried && std::getenv("SPELSTAK_NEED_COMMA_LOCALE") != nullptr) FAIL() << "no comma-decimal locale";
  if (!tried) GTEST_SKIP() << "no locale with a comma decimal mark installed";
}

}  // namespace
}  // namespace spelstak
