#include "shell/menu_screens.h"

#include <string>
#include <vector>

#include "door/answers.h"
#include "door/data_files.h"
#include "door/hot_keys.h"
#include "door/output.h"
#include "game/buying.h"
#include "ledger/finish_call.h"
#include "ledger/standings.h"
#include "shell/time_limit.h"
#include "text/line_pieces.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

void EmptyLines(Call& call, int count) {
  for (int i = 0; i < count; ++i) EndLine(call);
}

// A centred piece in its colour, left on the line (no line end).
void ShowCentred(Call& call, Colour colour, std::string_view text) {
  PadToCenter(call, text);
  Show(call, colour, text);
}

void CentredLine(Call& call, Colour colour, std::string_view text) {
  ShowCentred(call, colour, text);
  EndLine(call);
}

const char kStars[] = "**********************";
constexpr size_t kInstructionsPart = size_t{64} * 1024;  // bytes read at a time, and the longest piece of a line

}  // namespace

void ShowWelcome(Call& call) {
  ClearScreen(call);
  EmptyLines(call, 4);
  CentredLine(call, Colour::kRed, "Welcome to Spellstake");
  CentredLine(call, Colour::kMagenta, call.callState.version);
  // Fills the page; the line that reaches 23 brings the page pause.
  for (int i = call.callState.lineCount; i <= 23; ++i) {
    PadToCenter(call, std::string());
    EndLine(call);
  }
}

void RunMainMenu(Call& call) {
  for (;;) {
    ClearScreen(call);
    EmptyLines(call, 4);
    CentredLine(call, Colour::kRed, kStars);
    CentredLine(call, Colour::kWhite, call.callState.title);
    CentredLine(call, Colour::kBlue, kStars);
    EmptyLines(call, 3);
    CentredLine(call, Colour::kGreen, "<I>nstructions  ");
    CentredLine(call, Colour::kCyan, "<S>ee Scores    ");
    CentredLine(call, Colour::kMagenta, "<B>egin The Game");
    CentredLine(call, Colour::kRed, "<Q>uit To BBS   ");
    EmptyLines(call, 1);
    ShowCentred(call, Colour::kYellow, "What will it be?");
    const std::string choice = UpperCase(Trim(ReadAnswer(call)));

    if (choice == "Q") FinishCall(call);
    if (choice == "B") BeginGame(call);
    if (choice == "S") {
      ShowStandings(call);
    } else if (choice == "I") {
      ShowInstructions(call);
      ShowReleaseBanner(call);
    }
  }
}

void ShowInstructions(Call& call) {
  CallState& callState = call.callState;
  ClearScreen(call);
  callState.lineCount = 2;
  // Read as it is shown, a part at a time, so a file of any size (or a line
  // of any length) is never held whole.
  uint64_t offset = 0;
  LinePieces lines(kInstructionsPart, [&] {
    std::string part = ReadDataFilePart(call, call.files.instructionsFile, offset, kInstructionsPart);
    offset += part.size();
    return part;
  });
  std::string_view piece;
  bool endsLine = false, startsLine = true;
  while (lines.Next(&piece, &endsLine)) {
    ShowPiece(call, Colour::kCyan, piece, startsLine, endsLine);
    startsLine = endsLine;
    if (!endsLine) continue;
    EndLine(call);
    if (callState.lineCount == 22) {
      ShowYellow(call, "Press ");
      ShowWhite(call, "ENTER");
      ShowYellow(call, " to continue... or");
      ShowWhite(call, " E");
      ShowYellow(call, " to end.");
      if (UpperCase(ReadAnswer(call)) == "E") break;
      ClearScreen(call);
    }
  }
  if (callState.lineCount != 2) PagePause(call);
}

void ShowReleaseBanner(Call& call) {
  ClearScreen(call);
  EmptyLines(call, 10);
  ShowCentred(call, Colour::kWhiteOnBlue, " Watch for future Tallowfen Releases ");

  // Five seconds by the call's clock, which counts on past midnight. Only the
  // console is watched, for F10; the caller's keys stay on the line for the
  // next prompt, and the console's keys in the queue. A call hung up
  // meanwhile stops the wait, so the menu's first line ends it at once.
  Clock& clock = call.platform.clock;
  const double start = clock.Now();
  const std::vector<int> fds{call.platform.console.PollFd()};
  for (;;) {
    ServiceHotKeys(call);
    double left = 5 - (clock.Now() - start);
    if (left <= 0 || CallHungUp(call)) break;
    FlushToCaller(call);
    call.platform.console.Render(call.screen);
    clock.Wait(fds, left);
  }
}

}  // namespace spelstak
