#include "door/status_line.h"

#include <algorithm>
#include <cmath>

#include "door/output.h"
#include "text/number_text.h"

namespace spelstak {

namespace {

constexpr int kMinutesColumn = 76;

// Whole minutes left on the call's clock, rounded down (negative once over).
double MinutesLeft(DoorCall& call) { return std::floor((call.callState.endTime - call.platform.clock.Now()) / 60); }

// Straight to the local screen at row 24 in the status colours.
void WriteTopRow(DoorCall& call, int col, const std::string& text) {
  call.screen.SetColour(15, 4);
  call.screen.Locate(24, col);
  WriteLocal(call, text);
}

}  // namespace

void DrawStatusLine(DoorCall& call) {
  CallState& callState = call.callState;
  const CallSettings& settings = callState.settings;
  ScreenModel& screen = call.screen;

  screen.SetWindow(1, 25);
  screen.ClearWindow();
  WriteTopRow(call, 1, std::string(79, ' '));
  callState.minutesLeftText = NumberText(MinutesLeft(call));

  std::string titleText = callState.title + " " + callState.version;
  int x = (79 - static_cast<int>(titleText.size())) / 2;
  WriteTopRow(call, 2, settings.userName);
  if (screen.CursorCol() > x) x = screen.CursorCol() + 1;
  WriteTopRow(call, x, titleText);
  WriteTopRow(call, 60, "Time Left -=>");
  WriteTopRow(call, kMinutesColumn, callState.minutesLeftText + " ");

  // Row 25 is written with the window ending on row 24: the cursor is then
  // outside the window, so the glyph in column 80 wraps it back to column 1
  // of row 25 instead of scrolling the whole screen up.
  screen.SetWindow(1, 24);
  screen.Locate(25, 1);
  ShowLocalOnly(call, Colour::kWhiteOnBlue, std::string(79, ' '));
  screen.Locate(25, 2);
  ShowLocalOnly(call, Colour::kCyanOnBlue, "<");
  ShowLocalOnly(call, Colour::kYellowOnBlue, settings.localSpeed ? std::string("Local") : settings.baudText);
  ShowLocalOnly(call, Colour::kCyanOnBlue, ">  Ansi<");
  ShowLocalOnly(call, Colour::kYellowOnBlue, settings.ansi ? "ON" : "OFF");
  ShowLocalOnly(call, Colour::kCyanOnBlue, ">  Sec<");
  ShowLocalOnly(call, Colour::kYellowOnBlue, settings.securityLevel);
  ShowLocalOnly(call, Colour::kCyanOnBlue, ">   <F7>=");
  ShowLocalOnly(call, Colour::kYellowOnBlue, "Chat ");
  // No speed at all (its numeric value 0) is a local call: no chat.
  ShowLocalOnly(call, Colour::kYellowOnBlue, settings.baud == 0 ? "NOT AVAIL." : "(ESC end)");
  screen.Locate(25, 60);
  ShowLocalOnly(call, Colour::kCyanOnBlue, "<F10>=");
  std::string bbsType = settings.bbsType;
  if (bbsType.size() < 15) bbsType.resize(15, ' ');
  screen.Locate(25, 66);
  ShowLocalOnly(call, Colour::kYellowOnBlue, bbsType);

  // Row 24 is not the window's last row here, so column 80 wraps without a scroll.
  screen.SetWindow(1, 25);
  screen.Locate(24, 80);
  ShowLocalOnly(call, Colour::kWhiteOnRed, " ");

  screen.SetWindow(1, 23);
  screen.Locate(1, 1);
  screen.SetCursorVisible(true);
}

double NextMinutesChange(DoorCall& call) { return call.callState.endTime - 60 * MinutesLeft(call); }

void UpdateTimeLeft(DoorCall& call) {
  CallState& callState = call.callState;
  ScreenModel& screen = call.screen;
  double m = MinutesLeft(call);
  if (m <= 3) callState.timeNearlyUp = true;
  std::string text = NumberText(m);
  if (text == callState.minutesLeftText) return;

  int row = screen.CursorRow(), col = screen.CursorCol();
  int top = screen.WindowTop(), bottom = screen.WindowBottom();
  int fg = screen.Foreground(), bg = screen.Background();
  bool visible = screen.CursorVisible();

  // Four columns hold the figure; a figure of five characters (1000 minutes
  // or more) also takes column 80, which is then cleared with the rest. The
  // window reaches row 25 so that column 80 never scrolls row 24.
  size_t width = std::min<size_t>(5, std::max({size_t{4}, text.size(), callState.minutesLeftText.size()}));
  screen.SetWindow(1, 25);
  screen.SetCursorVisible(false);
  WriteTopRow(call, kMinutesColumn, std::string(width, ' '));
  WriteTopRow(call, kMinutesColumn, text.substr(0, 5));

  screen.SetWindow(top, bottom);
  screen.Locate(row, col);
  screen.SetColour(fg, bg);
  screen.SetCursorVisible(visible);
  callState.minutesLeftText = text;
}

}  // namespace spelstak
