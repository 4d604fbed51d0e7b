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

// Which ends of a text a piece holds: the code goes before its start, the
// caller's end and the reset after its end.
struct PieceEnds {
  bool start = true;
  bool end = true;
};

// Writes `text` locally in the current colour and to the caller: ESC
// `ansiCode` before it (ANSI callers) when it starts the text, `callerEnd` and
// the reset (ANSI callers) after it when it ends the text.
void ShowWithCode(DoorCall& call, std::string_view ansiCode, std::string_view text, std::string_view callerEnd,
                  PieceEnds ends = {}) {
  std::string bytes;
  if (ends.start && call.callState.settings.ansi) bytes.append("\x1b[").append(ansiCode);
  bytes.append(text);
  if (ends.end) {
    bytes.append(callerEnd);
    if (call.callState.settings.ansi) bytes.append(kReset);
  }
  // A failed write runs the error trap (in a run), whose own lines reset the
  // local colour; the text is then shown locally in its colour all the same.
  int fg = call.screen.Foreground(), bg = call.screen.Background();
  WriteToCaller(call, bytes);
  call.screen.SetColour(fg, bg);
  WriteLocal(call, text);
  call.screen.SetColour(15, 0);
}

// Bytes gathered for the caller are sent once this many are held, so a long
// screen keeps the line busy while the rest of it is made.
constexpr size_t kSendAtBytes = 4096;

// Hands bytes to the line, which may gather them; a device error goes to the
// error trap, which returns only to retry.
void GiveToLine(DoorCall& call, const std::string& bytes) {
  for (;;) {
    Status s = call.platform.serial.Write(bytes);
    if (s.Succeeded()) return;
    ReportDeviceError(call, DoorError{kErrDeviceIO, s.ToString()});
  }
}

}  // namespace

void WriteToCaller(DoorCall& call, const std::string& bytes) {
  if (!CallerLineOpen(call) || bytes.empty()) return;
  GiveToLine(call, bytes);
  if (call.platform.serial.Held() >= kSendAtBytes) FlushToCaller(call);
}

void FlushToCaller(DoorCall& call) {
  std::string unsent;
  while (CallerLineOpen(call)) {
    Status s = call.platform.serial.Flush(&unsent);
    if (s.Succeeded()) return;
    // The trap's own lines leave before it returns; the bytes that failed
    // follow them, as a retried write sends them.
    ReportDeviceError(call, DoorError{kErrDeviceIO, s.ToString()});  // returns only to retry
    GiveToLine(call, unsent);
  }
}

void WriteLocal(DoorCall& call, std::string_view bytes) {
  call.screen.Write(bytes);
  for (char c : bytes)
    if (c == 7) call.platform.console.Bell();
}

void Show(DoorCall& call, Colour colour, std::string_view text, std::string_view callerEnd) {
  ColourCodes codes = CodesOf(colour);
  call.screen.SetColour(codes.fg, codes.bg);
  ShowWithCode(call, codes.ansi, text, callerEnd);
}

void ShowLocalOnly(DoorCall& call, Colour colour, std::string_view text) {
  ColourCodes codes = CodesOf(colour);
  call.screen.SetColour(codes.fg, codes.bg);
  WriteLocal(call, text);
  call.screen.SetColour(15, 0);
}

void ShowPiece(DoorCall& call, Colour colour, std::string_view piece, bool first, bool last) {
  ColourCodes codes = CodesOf(colour);
  call.screen.SetColour(codes.fg, codes.bg);
  ShowWithCode(call, codes.ansi, piece, {}, PieceEnds{first, last});
}

void ShowWhiteLine(DoorCall& call, std::string_view text) {
  std::string line(text);
  line += '\r';
  Show(call, Colour::kWhite, line, "\n\r");
}

void PadToCenter(DoorCall& call, std::string_view text) {
  // A text wider than the line gets no blanks (and no colour code either).
  if (text.size() > 79) return;
  ShowWhite(call, std::string((79 - text.size()) / 2, ' '));
}

void EraseLastChar(DoorCall& call) {
  WriteToCaller(call, "\b \b");
  WriteLocal(call, "\x1d \x1d");
}

void ClearScreen(DoorCall& call) {
  CallState& callState = call.callState;
  call.screen.ClearWindow();
  callState.lineCount = 0;
  // Erasing leaves the cursor where it was on many terminals: home it too. A
  // plain caller gets three line ends instead (and so does the local screen),
  // while the call is remote and its line not closed.
  ShowWithCode(call, "2J\x1b[H", !callState.settings.ansi && RemoteCaller(call) ? "\n\n\n" : "", {});
}

void ShowPressEnter(DoorCall& call) {
  ShowWhite(call, "Press ");
  ShowGreen(call, "[");
  ShowYellow(call, "Enter");
  ShowGreen(call, "]");
  ShowCyan(call, " to continue...");
}

void ShowIdleWarning(DoorCall& call, std::string_view text) {
  ShowWhiteLine(call, "");
  ShowWhiteLine(call, std::string(text) + "2 minutes!!");
  ShowWhiteLine(call, "You have 1 minute to enter a command ");
  ShowWhiteLine(call, "or you will be returned to the BBS!!");
}

}  // namespace spelstak
