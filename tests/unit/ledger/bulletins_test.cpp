// Both score bulletins byte for byte for three and for twelve players, the
// "NONE" names, and the names opened by the file-name rule.
#include "ledger/bulletins.h"

#include <gtest/gtest.h>

#include "support/players.h"
#include "support/test_call.h"

namespace spelstak {
namespace {

// Each frame line starts after 11 blanks. A border is a corner byte, 58 fill bytes and a corner,
// so content lines must fill 58 bytes to keep the right edge straight. A plain line takes 11 + 60
// + 2 for CR LF = 73 bytes.
const std::string kMargin(11, ' ');
const std::string kTop = "\xD6" + std::string(58, '\xC4') + "\xB7";
const std::string kBottom = "\xC8" + std::string(58, '\xCD') + "\xBC";

std::string Sp(size_t n) { return std::string(n, ' '); }

// The 18 lines from their contents, with the plain or the ANSI frame.
std::string Bulletin(const std::vector<std::string>& contents, bool ansi) {
  // In the ANSI form red covers the bars and one blank outside each, blue the contents; the reset
  // ends the colour before the next margin. The contents hold no escapes, so one list serves both
  // forms.
  std::string left = ansi ? "\x1b[1;41m \xBA\x1b[1;44m" : "\xBA";
  std::string right = ansi ? "\x1b[1;41m\xBA \x1b[0m" : "\xBA";
  auto edge = [&](const std::string& border) {
    return kMargin + (ansi ? "\x1b[1;41m " + border + " \x1b[0m" : border) + "\r\n";
  };
  std::string text = edge(kTop);
  for (const auto& c : contents) text += kMargin + left + c + right + "\r\n";
  return text + edge(kBottom);
}

// These lines repeat the two titles SetTable puts in the table, so change both together. A title
// line is a blank, the name padded to 25, the amount right-aligned in 13, 5 blanks, the date and 4
// blanks: 1 + 25 + 13 + 5 + 10 + 4 = 58.
std::vector<std::string> Heading() {
  return {
      Sp(26) + "Spellstake" + Sp(22),
      Sp(22) + "Best Score Ever" + Sp(21),
      " Position Open" + Sp(12) + Sp(11) + "$0" + Sp(5) + "12-01-2026" + Sp(4),
      Sp(19) + "Last Months Top Score" + Sp(18),
      " Zed" + Sp(22) + Sp(6) + "$12,345" + Sp(5) + "11-30-2026" + Sp(4),
      Sp(58),
  };
}

void SetTable(Call& call, const std::vector<PlayerRecord>& rows) {
  call.ledger.table = TableOf(rows, OpenTitle("12-01-2026"), {"Zed", "12345", "11-30-2026"});
}

struct BulletinCall {
  BulletinCall() {
    CallSettings& settings = t.call.callState.settings;
    settings.plainBulletin.stored = "PLAIN.BBS";
    settings.colourBulletin.stored = "ANSI.BBS";
  }
  void Write() { ASSERT_FALSE(t.Run(WriteBulletins)); }
  // Returned by value, so [] on a file that was not written adds an empty text to the copy, and
  // the comparison fails without a crash.
  std::map<std::string, std::string> Files() { return t.machine.disk.Files(); }
  TestCall t;
};

TEST(Bulletins, ThreePlayersLeaveRowsFourToTenOpen) {
  BulletinCall b;
  SetTable(b.t.call, {{"Al", " 9000", "12-20-2026"}, {"Jane Doe", "2500", "12-24-2026"}, {"Bo", "-250", "12-01-2026"}});
  b.Write();
  std::vector<std::string> contents = Heading();
  contents.push_back("  1 Al" + Sp(23) + Sp(7) + "$9,000" + Sp(5) + "12-20-2026 ");
  contents.push_back("  2 Jane Doe" + Sp(17) + Sp(7) + "$2,500" + Sp(5) + "12-24-2026 ");
  contents.push_back("  3 Bo" + Sp(23) + Sp(7) + "$-,250" + Sp(5) + "12-01-2026 ");
  // Ranks are right-aligned in three columns, so row 10 has one blank fewer and stands outside the
  // loop.
  for (int j = 4; j <= 9; ++j) contents.push_back("  " + std::to_string(j) + Sp(55));
  contents.push_back(" 10" + Sp(55));
  EXPECT_EQ(Escaped(b.Files()["PLAIN.BBS"]), Escaped(Bulletin(contents, false)));
  EXPECT_EQ(Escaped(b.Files()["ANSI.BBS"]), Escaped(Bulletin(contents, true)));
}

TEST(Bulletins, TwelvePlayersShowTheFirstTen) {
  BulletinCall b;
  std::vector<PlayerRecord> rows;
  // Amounts fall from 129 to 118: rank 10 shows $120, and players 11 and 12 must not appear.
  for (int i = 1; i <= 12; ++i) rows.push_back({"Player " + std::to_string(i), std::to_string(130 - i), "12-24-2026"});
  rows[0].name = std::string(30, 'L');  // a long name pushes its right side out
  SetTable(b.t.call, rows);
  b.Write();
  std::vector<std::string> contents = Heading();
  // Names have 25 columns here; 30 letters overrun them by 5, so this row is 63 bytes wide.
  contents.push_back("  1 " + std::string(30, 'L') + Sp(9) + "$129" + Sp(5) + "12-24-2026 ");
  for (int i = 2; i <= 9; ++i)
    contents.push_back("  " + std::to_string(i) + " Player " + std::to_string(i) + Sp(16) + Sp(10) + "$" +
                       std::to_string(130 - i) + Sp(5) + "12-24-2026 ");
  contents.push_back(" 10 Player 10" + Sp(15) + Sp(10) + "$120" + Sp(5) + "12-24-2026 ");
  EXPECT_EQ(Escaped(b.Files()["PLAIN.BBS"]), Escaped(Bulletin(contents, false)));
  EXPECT_EQ(Escaped(b.Files()["ANSI.BBS"]), Escaped(Bulletin(contents, true)));
}

TEST(Bulletins, NoneSkipsAndTheAnsiOneIsWrittenLast) {
  struct Case {
    std::string plain, ansi;
    std::vector<std::string> written;
  } cases[] = {
      {"NONE", "NONE", {}},
      {"NONE", "ANSI.BBS", {"ANSI.BBS"}},
      {"PLAIN.BBS", "NONE", {"PLAIN.BBS"}},
      {"SAME.BBS", "SAME.BBS", {"SAME.BBS"}},
  };
  for (const auto& c : cases) {
    BulletinCall b;
    SetTable(b.t.call, {});
    b.t.call.callState.settings.plainBulletin.stored = c.plain;
    b.t.call.callState.settings.colourBulletin.stored = c.ansi;
    b.Write();
    std::vector<std::string> written;
    // The whole disk is listed, so a file created under the name NONE would show up.
    for (const auto& [name, text] : b.Files()) written.push_back(name);
    EXPECT_EQ(written, c.written) << c.plain << " " << c.ansi;
    // Five bytes past the margin tell the forms apart: border bytes or the start of an escape.
    // SAME.BBS must show the escape, which means the ANSI text replaced the plain one.
    for (const auto& [name, text] : b.Files())
      EXPECT_EQ(text.substr(11, 5), c.ansi == "NONE" ? "\xD6\xC4\xC4\xC4\xC4" : "\x1b[1;4") << name;
  }
}

TEST(Bulletins, NamesAreOpenedAsWrittenOrIgnoringCase) {
  BulletinCall b;
  SetTable(b.t.call, {});
  CallSettings& settings = b.t.call.callState.settings;
  settings.plainBulletin.stored = "BULL/PLAIN.BBS";
  settings.colourBulletin = {"BULL/ANSI.BBS", "bull/Ansi.bbs"};  // created under the name as written
  b.t.machine.disk.Put("bull/plain.bbs", "old");                 // found ignoring case
  b.Write();
  EXPECT_FALSE(b.t.machine.disk.Has("BULL/PLAIN.BBS"));
  // Even with no players all 18 lines are drawn. The exact size also shows that "old" was
  // replaced, as an append would leave three bytes more.
  EXPECT_EQ(b.Files()["bull/plain.bbs"].size(), 18u * 73u);
  EXPECT_TRUE(b.t.machine.disk.Has("bull/Ansi.bbs"));
}

}  // namespace
}  // namespace spelstak
