#include "door/output.h"

#include "door/caller_line.h"
#include "door/door_error.h"

namespace spelstak {

namespace {

const char kReset[] = "\x1b[1;37;40m";

struct ColourCodes {
  int fg;
  int bg;
  const char* ansi;  // the SGR parameters after ESC [
};

ColourCodes CodesOf(Colour colour) {
  switch (colour) {
    case Colour::kWhite: return {15, 0, "1;37;40m"};
    case Colour::kCyan: return {11, 0, "1;36;40m"};
    case Colour::kGreen: return {10, 0, "1;32;40m"};
    case Colour::kYellow: return {14, 0, "1;33;40m"};
    case Colour::kRed: return {12, 0, "1;31;40m"};
    case Colour::kMagenta: return {13, 0, "1;35;40m"};
    case Colour::kBlue: return {9, 0, "1;34;40m"};
    case Colour::kCyanOnBlue: return {11, 1, "1;36;44m"};
    case Colour::kYellowOnBlue: return {14, 1, "1;33;44m"};
    case Colour::kWhiteOnBlue: return {15, 1, "1;37;44m"};
    case Colour::kWhiteOnRed: return {15, 4, "1;37;41m"};
  }
  return {15, 0, "1;37;40m"};
}

void Coloured(DoorCall& call, Colour colour, std::string& text) {
  ColourCodes codes = CodesOf(colour);
  call.screen.SetColour(codes.fg, codes.bg);
  call.cs.ansiCode = codes.ansi;
  ShowText(call, text);
}

}  // namespace

void WriteToCaller(DoorCall& call, const std::string& bytes) {
  if (!CallerLineOpen(call) || bytes.empty()) return;
  for (;;) {
    Status s = call.platform.serial.Write(bytes);
    if (s.ok()) return;
    ReportDeviceError(call, DoorError{kErrDeviceIO});  // returns only to retry
  }
}

void WriteLocal(DoorCall& call, std::string_view bytes) {
  call.screen.Write(bytes);
  for (char c : bytes)
    if (c == 7) call.platform.console.Bell();
}

void ShowText(DoorCall& call, std::string& text) {
  CallState& cs = call.cs;
  std::string code, reset;
  if (cs.ansiMode) {
    code = "\x1b[" + cs.ansiCode;
    reset = kReset;
  }
  // A failed write runs the error trap (in a run), whose own lines reset the local
  // colour; the text is then shown locally in its colour all the same.
  int fg = call.screen.Foreground(), bg = call.screen.Background();
  WriteToCaller(call, code + text + cs.lineEnd + reset);
  call.screen.SetColour(fg, bg);
  WriteLocal(call, text);
  cs.lineEnd.clear();
  cs.ansiCode.clear();
  text.clear();
  call.screen.SetColour(15, 0);
}

void ShowWhite(DoorCall& c, std::string& t) { Coloured(c, Colour::kWhite, t); }
void ShowCyan(DoorCall& c, std::string& t) { Coloured(c, Colour::kCyan, t); }
void ShowGreen(DoorCall& c, std::string& t) { Coloured(c, Colour::kGreen, t); }
void ShowYellow(DoorCall& c, std::string& t) { Coloured(c, Colour::kYellow, t); }
void ShowRed(DoorCall& c, std::string& t) { Coloured(c, Colour::kRed, t); }
void ShowMagenta(DoorCall& c, std::string& t) { Coloured(c, Colour::kMagenta, t); }
void ShowBlue(DoorCall& c, std::string& t) { Coloured(c, Colour::kBlue, t); }
void ShowCyanOnBlue(DoorCall& c, std::string& t) { Coloured(c, Colour::kCyanOnBlue, t); }
void ShowYellowOnBlue(DoorCall& c, std::string& t) { Coloured(c, Colour::kYellowOnBlue, t); }
void ShowWhiteOnBlue(DoorCall& c, std::string& t) { Coloured(c, Colour::kWhiteOnBlue, t); }
void ShowWhiteOnRed(DoorCall& c, std::string& t) { Coloured(c, Colour::kWhiteOnRed, t); }

void ShowLocalOnly(DoorCall& call, Colour colour, std::string_view text) {
  ColourCodes codes = CodesOf(colour);
  call.screen.SetColour(codes.fg, codes.bg);
  WriteLocal(call, text);
  call.screen.SetColour(15, 0);
}

void ShowPiece(DoorCall& call, Colour colour, std::string_view piece, bool first, bool last) {
  CallState& cs = call.cs;
  const ColourCodes codes = CodesOf(colour);
  std::string bytes = first && cs.ansiMode ? std::string("\x1b[") + codes.ansi : std::string();
  bytes += piece;
  if (last) {
    bytes += cs.lineEnd;
    if (cs.ansiMode) bytes += kReset;
    cs.lineEnd.clear();
  }
  WriteToCaller(call, bytes);
  call.screen.SetColour(codes.fg, codes.bg);
  WriteLocal(call, piece);
  call.screen.SetColour(15, 0);
}

void ShowWhiteLine(DoorCall& call, std::string& text) {
  text += '\r';
  call.cs.lineEnd = "\n\r";
  ShowWhite(call, text);
}

void PadToCenter(DoorCall& call, const std::string& text) {
  // A text wider than the line gets no blanks (and no colour code either).
  if (text.size() > 79) return;
  ShowWhite(call, std::string((79 - text.size()) / 2, ' '));
}

void EraseLastChar(DoorCall& call) {
  WriteToCaller(call, "\b \b");
  WriteLocal(call, "\x1d \x1d");
}

void ClearScreen(DoorCall& call) {
  CallState& cs = call.cs;
  call.screen.ClearWindow();
  // Erasing leaves the cursor where it was on many terminals: home it too.
  cs.ansiCode = "2J\x1b[H";
  cs.outText.clear();
  if (!cs.ansiMode && !cs.localMode) cs.outText = "\n\n\n";
  cs.lineCount = 0;
  ShowText(call, cs.outText);
}

void ShowPressEnter(DoorCall& call, std::string& scratch) {
  scratch = "Press ";
  ShowWhite(call, scratch);
  scratch = "[";
  ShowGreen(call, scratch);
  scratch = "Enter";
  ShowYellow(call, scratch);
  scratch = "]";
  ShowGreen(call, scratch);
  scratch = " to continue...";
  ShowCyan(call, scratch);
}

void ShowIdleWarning(DoorCall& call, std::string text) {
  ShowWhiteLine(call, std::string());
  text += "2 minutes!!";
  ShowWhiteLine(call, text);
  ShowWhiteLine(call, "You have 1 minute to enter a command ");
  ShowWhiteLine(call, "or you will be returned to the BBS!!");
}

}  // namespace spelstak
