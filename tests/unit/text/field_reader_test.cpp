#include "text/field_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spelstak {
namespace {

std::vector<std::string> AllFields(std::string_view text) {
  FieldReader reader(text);
  std::vector<std::string> fields;
  std::string field;
  while (reader.NextField(&field)) fields.push_back(field);
  EXPECT_TRUE(reader.AtEnd());
  return fields;
}

// Well-formed records and the malformed ones a sysop's editor or a crash can
// leave behind; none may crash the reader or lose the fields after a fault.
TEST(FieldReader, FieldTable) {
  using F = std::vector<std::string>;
  struct Case {
    const char* text;
    F fields;
  } cases[] = {
      {"", {}},
      {" \r\n\r\n  ", {}},
      {"APPLE,3\r\nPEAR,4\r\n", {"APPLE", "3", "PEAR", "4"}},
      {"APPLE,3\nPEAR,4\rPLUM", {"APPLE", "3", "PEAR", "4", "PLUM"}},  // LF, CR, no final line end
      {"a,,b", {"a", "", "b"}},
      {"a,\r\nb", {"a", "b"}},  // a line end after a comma starts no field
      {"  lead,trail  \r\n", {"lead", "trail  "}},
      {"\"Smith, John\",5\r\n", {"Smith, John", "5"}},
      {"\"  padded  \"\r\n", {"  padded  "}},
      {"\"quoted\" junk,next\r\n", {"quoted", "next"}},
      {"\"unclosed, field\r\nnext", {"unclosed, field\r\nnext"}},  // stray quote runs to the end
      {"\"\",x", {"", "x"}},
      {"mid\"quote,x", {"mid\"quote", "x"}},
      {"one\r\n\r\ntwo", {"one", "two"}},  // blank lines are skipped
      {"WORD,\r\n", {"WORD"}},             // short line
      // An editor's byte-order mark in front, a DOS end-of-file mark behind.
      {"\xEF\xBB\xBF 2 \r\nA,B\r\n", {"2 ", "A", "B"}},
      {"A,B\r\n\x1A", {"A", "B"}},
      {"A,B\x1A,C\r\nD\r\n", {"A", "B"}},
      // Between closed quotes a Ctrl-Z is the field's own (the writer quotes it).
      {"\"open\x1A\",x", {"open\x1A", "x"}},
      {"\"unclosed\x1A\r\n", {"unclosed"}},
      {"A\xEF\xBB\xBF", {"A\xEF\xBB\xBF"}},  // only a leading mark is one
  };
  for (const Case& c : cases) EXPECT_EQ(AllFields(c.text), c.fields) << '"' << c.text << '"';
}

// A record spread over two lines reads the same as one on a single line,
// and reading past the end reports false with an empty field.
TEST(FieldReader, RecordOverTwoLinesThenPastEnd) {
  FieldReader reader("BOB\r\n 2500 ,01-02-2024\r\n");
  std::string name, date;
  double money = 0;
  ASSERT_TRUE(reader.NextField(&name));
  ASSERT_TRUE(reader.NextNumber(&money));
  ASSERT_TRUE(reader.NextField(&date));
  EXPECT_EQ(name, "BOB");
  EXPECT_EQ(money, 2500);
  EXPECT_EQ(date, "01-02-2024");
  EXPECT_TRUE(reader.AtEnd());
  std::string more = "left over";
  EXPECT_FALSE(reader.NextField(&more));
  EXPECT_EQ(more, "");
  double number = 7;
  EXPECT_FALSE(reader.NextNumber(&number));
  EXPECT_EQ(number, 0);
}

// Numbers end at a blank as well as at a comma or line end; the blanks and
// one terminator after them are consumed so the next text field starts clean.
TEST(FieldReader, Numbers) {
  FieldReader reader(" 2 \r\nPosition Open,  7 8,-.5,\"12\" x,abc,\r\n 1.5E+07");
  double n = 0;
  std::string field;
  ASSERT_TRUE(reader.NextNumber(&n));
  EXPECT_EQ(n, 2);
  ASSERT_TRUE(reader.NextField(&field));
  EXPECT_EQ(field, "Position Open");
  std::vector<double> numbers;
  while (reader.NextNumber(&n)) numbers.push_back(n);
  EXPECT_EQ(numbers, (std::vector<double>{7, 8, -0.5, 12, 0, 1.5e7}));
}

TEST(FieldReader, NumberThenTextOnSameLine) {
  FieldReader reader(" 3 ,TEXT\r\n");
  double n = 0;
  std::string field;
  ASSERT_TRUE(reader.NextNumber(&n));
  ASSERT_TRUE(reader.NextField(&field));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(field, "TEXT");
}

}  // namespace
}  // namespace spelstak
