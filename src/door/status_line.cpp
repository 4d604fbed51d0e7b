#include "door/status_line.h"

#include <algorithm>
#include <cmath>

#include "door/output.h"
#include "text/number_text.h"
#include "text/numeric_value.h"

namespace spelstak {

namespace {

constexpr int kMinutesColumn = 76;

// Whole minutes left on the call's clock, rounded down (negative once over).
double MinutesLeft(Call& call) {
  return std::floor((call.cs.endTime - call.platform.clock.Now()) / 60);
}

// Straight to the local screen at row 24 in the status colours.
void WriteTopRow(Call& call, int col, const std::string& text) {
  call.screen.SetColour(15, 4);
  call.screen.Locate(24, col);
  WriteLocal(call, text);
}

}  // namespace

void DrawStatusLine(Call& call, std::string& scratch) {
  CallState& cs = call.cs;
  CallTable& t = cs.callTable;
  ScreenModel& screen = call.screen;
  ++cs.localMode;  // none of this goes to the caller

  screen.SetWindow(1, 25);
  screen.ClearWindow();
  WriteTopRow(call, 1, std::string(79, ' '));
  cs.minutesLeftText = NumberText(MinutesLeft(call));

  scratch = cs.title + " " + cs.version;
  int x = (79 - static_cast<int>(scratch.size())) / 2;
  WriteTopRow(call, 2, t.userName());
  if (screen.CursorCol() > x) x = screen.CursorCol() + 1;
  WriteTopRow(call, x, scratch);
  WriteTopRow(call, 60, "Time Left -=>");
  WriteTopRow(call, kMinutesColumn, cs.minutesLeftText + " ");

  // Row 25 is written with the window ending on row 24: the cursor is then
  // outside the window, so the glyph in column 80 wraps it back to column 1
  // of row 25 instead of scrolling the whole screen up.
  screen.SetWindow(1, 24);
  screen.Locate(25, 1);
  ShowWhiteOnBlue(call, std::string(79, ' '));
  screen.Locate(25, 2);
  bool localCall = NumericValue(t.baudRate()) == 0;
  ShowCyanOnBlue(call, "<");
  ShowYellowOnBlue(call, t.baudRate() == "0" ? std::string("Local") : t.baudRate());
  ShowCyanOnBlue(call, ">  Ansi<");
  ShowYellowOnBlue(call, t.ansiFlag() == "TRUE" ? "ON" : "OFF");
  ShowCyanOnBlue(call, ">  Sec<");
  ShowYellowOnBlue(call, std::string(t.securityLevel()));
  ShowCyanOnBlue(call, ">   <F7>=");
  ShowYellowOnBlue(call, "Chat ");
  ShowYellowOnBlue(call, localCall ? "NOT AVAIL." : "(ESC end)");
  screen.Locate(25, 60);
  ShowCyanOnBlue(call, "<F10>=");
  scratch = t.bbsType();
  if (scratch.size() < 15) scratch.resize(15, ' ');
  screen.Locate(25, 66);
  ShowYellowOnBlue(call, scratch);

  // Row 24 is not the window's last row here, so column 80 wraps without a scroll.
  screen.SetWindow(1, 25);
  screen.Locate(24, 80);
  ShowWhiteOnRed(call, " ");

  screen.SetWindow(1, 23);
  screen.Locate(1, 1);
  screen.SetCursorVisible(true);
  --cs.localMode;
}

void UpdateTimeLeft(Call& call) {
  CallState& cs = call.cs;
  ScreenModel& screen = call.screen;
  double m = MinutesLeft(call);
  if (m <= 3) cs.timeNearlyUp = 1;
  std::string text = NumberText(m);
  if (text == cs.minutesLeftText) return;

  int row = screen.CursorRow(), col = screen.CursorCol();
  int top = screen.WindowTop(), bottom = screen.WindowBottom();
  int fg = screen.Foreground(), bg = screen.Background();
  bool visible = screen.CursorVisible();

  // Four columns hold the figure; a figure of five characters (1000 minutes
  // or more) also takes column 80, which is then cleared with the rest. The
  // window reaches row 25 so that column 80 never scrolls row 24.
  size_t width = std::min<size_t>(5, std::max({size_t{4}, text.size(), cs.minutesLeftText.size()}));
  screen.SetWindow(1, 25);
  screen.SetCursorVisible(false);
  WriteTopRow(call, kMinutesColumn, std::string(width, ' '));
  WriteTopRow(call, kMinutesColumn, text.substr(0, 5));

  screen.SetWindow(top, bottom);
  screen.Locate(row, col);
  screen.SetColour(fg, bg);
  screen.SetCursorVisible(visible);
  cs.minutesLeftText = text;
}

}  // namespace spelstak
