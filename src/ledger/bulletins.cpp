/*
 * Builds a score bulletin as one string and writes it out, plain or coloured. BulletinText fixes
 * the order of the lines and passes each content line through Framed and each border through Edge;
 * MakeFrame decides once what the sides look like. The layout relies on content of exactly 58
 * columns.
 */
#include "ledger/bulletins.h"

#include "door/call_settings.h"
#include "door/data_files.h"
#include "ledger/standings.h"
#include "text/number_text.h"

namespace spelstak {

namespace {

constexpr size_t kWidth = 58;  // content columns inside the frame
const std::string kMargin(11, ' ');
const std::string kBlueBack = "\x1b[1;44m";
const std::string kRedBack = "\x1b[1;41m";
const std::string kReset = "\x1b[0m";
const std::string kSide = "\xBA";

std::string Border(char left, char fill, char right) {
  return std::string(1, left) + std::string(kWidth, fill) + std::string(1, right);
}

struct Frame {
  std::string left, right;
  bool ansi = false;

  // Short content is padded to the frame's width, but longer content is not cut and would push the
  // right side out.
  std::string Framed(std::string content) const {
    if (content.size() < kWidth) content.append(kWidth - content.size(), ' ');
    return kMargin + left + content + right + "\r\n";
  }
  // In colour the border's 60 columns get a red blank at each end, 62 in all, to match the sides
  // from MakeFrame.
  std::string Edge(const std::string& border) const {
    if (!ansi) return kMargin + border + "\r\n";
    return kMargin + kRedBack + " " + border + " " + kReset + "\r\n";
  }
};

Frame MakeFrame(bool ansi) {
  if (!ansi) return Frame{kSide, kSide, false};
  // The left side ends by switching to blue, which the content then inherits; the right side ends
  // with a reset so that no colour runs into the next line's margin.
  return Frame{kRedBack + " " + kSide + kBlueBack, kRedBack + kSide + " " + kReset, true};
}

std::string TitleLine(const std::string& title) {
  size_t half = title.size() / 2;
  // The sizes are unsigned, so without the test a title of over 117 bytes would wrap the
  // subtraction into a huge lead.
  size_t lead = half < kWidth ? (kWidth - half) / 2 : 0;
  return std::string(lead, ' ') + title;
}

// Who the standing lines highlight makes no difference to a bulletin's bytes.
const std::string kNoCaller;

std::string PositionRow(const PlayerTable& table, int j) {
  std::string lead = (j < 10 ? " " : "") + NumberText(j);
  if (j <= table.RowsHeld())
    return lead + " " + FormatStandingLine(kNoCaller, table.rows[static_cast<size_t>(j)]) + " ";
  // A position nobody holds keeps its number: 3 columns of lead and 55 blanks fill the 58.
  return lead + std::string(55, ' ');
}

}  // namespace

std::string BulletinText(const PlayerTable& table, const std::string& title, bool ansi) {
  Frame frame = MakeFrame(ansi);
  std::string text = frame.Edge(Border('\xD6', '\xC4', '\xB7'));
  text += frame.Framed(TitleLine(title));
  // The blanks are counted by hand: 22 + 15 + 21 = 58, and 19 + 21 + 18 = 58 for the heading
  // below.
  text += frame.Framed(std::string(22, ' ') + "Best Score Ever" + std::string(21, ' '));
  text += frame.Framed(" " + FormatStandingLine(kNoCaller, table.bestEver) + "    ");
  text += frame.Framed(std::string(19, ' ') + "Last Months Top Score" + std::string(18, ' '));
  text += frame.Framed(" " + FormatStandingLine(kNoCaller, table.lastChampion) + "    ");
  text += frame.Framed(std::string(kWidth, ' '));
  for (int j = 1; j <= 10; ++j) text += frame.Framed(PositionRow(table, j));
  text += frame.Edge(Border('\xC8', '\xCD', '\xBC'));
  return text;
}

void WriteBulletins(LedgerCall& call) {
  const CallSettings& settings = call.callState.settings;
  if (settings.plainBulletin.stored != "NONE")
    ReplaceDataFile(call, NameToOpen(call, settings.plainBulletin),
                    BulletinText(call.ledger.table, call.callState.title, false));
  if (settings.colourBulletin.stored != "NONE")
    ReplaceDataFile(call, NameToOpen(call, settings.colourBulletin),
                    BulletinText(call.ledger.table, call.callState.title, true));
}

}  // namespace spelstak
