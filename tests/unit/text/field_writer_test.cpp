#include "text/field_writer.h"

#include <gtest/gtest.h>

#include "text/field_reader.h"

namespace spelstak {
namespace {

// Each text written as a field, then a second field behind it, read back with
// the field reader: the written form, and what the reader gives back (a
// quoted field loses its double quotes, a bare one its leading blanks).
TEST(FieldText, WrittenFieldsReadBackAndNeverShiftTheNextField) {
  const struct {
    std::string text;
    bool endsLine;
    std::string onDisk;
    std::string readBack;
  } cases[] = {
      {"Jane Doe", false, "Jane Doe", "Jane Doe"},
      {" 2500", false, " 2500", "2500"},
      {"Bob \"Ace\" Smith", false, "Bob \"Ace\" Smith", "Bob \"Ace\" Smith"},
      {"Smith, John", false, "\"Smith, John\"", "Smith, John"},
      {"two\r\nlines", false, "\"two\r\nlines\"", "two\r\nlines"},
      {"\"Ace\"", false, "\"Ace\"", "Ace"},
      {"  \"Ace", false, "\"  Ace\"", "  Ace"},
      {"Doe, \"JD\"", true, "\"Doe, JD\"", "Doe, JD"},
      {"", false, "", ""},
      {"", true, "\"\"", ""},
  };
  for (const auto& c : cases) {
    std::string field = FieldText(c.text, c.endsLine);
    EXPECT_EQ(field, c.onDisk) << c.text;
    std::string file = field + (c.endsLine ? "\r\n" : ",") + "next\r\n";
    FieldReader reader(file);
    std::string first, second;
    ASSERT_TRUE(reader.NextField(&first)) << c.text;
    ASSERT_TRUE(reader.NextField(&second)) << c.text;
    EXPECT_EQ(first, c.readBack) << c.text;
    EXPECT_EQ(second, "next") << c.text;
  }
}

}  // namespace
}  // namespace spelstak
