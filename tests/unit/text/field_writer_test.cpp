#include "text/field_writer.h"

#include <gtest/gtest.h>

#include "text/field_reader.h"

namespace spelstak {
namespace {

// Each text written as a field, then a second field behind it, read back with
// the field reader: the written form, and what the reader gives back (a
// quoted field loses its double quotes, a bare number text its leading blank). The
// first field stands at the start of the file.
TEST(FieldText, WrittenFieldsReadBackAndNeverShiftTheNextField) {
  const struct {
    std::string text;
    bool endsLine;
    std::string onDisk;
    std::string readBack;
    bool startsFile = false;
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
      // Blanks alone ending a line would take the next line's field.
      {"   ", true, "\"   \"", "   "},
      // Leading blanks would be dropped, except a number text's, meant to go.
      {"   ", false, "\"   \"", "   "},
      {"  Ann", false, "\"  Ann\"", "  Ann"},
      {" .5", false, " .5", ".5"},
      {" 12 apples", false, "\" 12 apples\"", " 12 apples"},
      // A Ctrl-Z would end the text; a byte-order mark in front be passed over.
      {"a\x1A"
       "b",
       false,
       "\"a\x1A"
       "b\"",
       "a\x1A"
       "b"},
      {"\xEF\xBB\xBFX", true, "\"\xEF\xBB\xBFX\"", "\xEF\xBB\xBFX", true},
      {"\xEF\xBB\xBFX", false, "\xEF\xBB\xBFX", "\xEF\xBB\xBFX"},
  };
  for (const auto& c : cases) {
    std::string field = FieldText(c.text, c.endsLine, c.startsFile);
    EXPECT_EQ(field, c.onDisk) << c.text;
    std::string file = (c.startsFile ? "" : "first,") + field + (c.endsLine ? "\r\n" : ",") + "next\r\n";
    FieldReader reader(file);
    std::string first, second;
    if (!c.startsFile) {
      ASSERT_TRUE(reader.NextField(&first) && first == "first") << c.text;
    }
    ASSERT_TRUE(reader.NextField(&first)) << c.text;
    ASSERT_TRUE(reader.NextField(&second)) << c.text;
    EXPECT_EQ(first, c.readBack) << c.text;
    EXPECT_EQ(second, "next") << c.text;
  }
}

}  // namespace
}  // namespace spelstak
