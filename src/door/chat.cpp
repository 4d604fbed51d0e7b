#include "door/chat.h"

#include "door/answers.h"
#include "door/caller_line.h"
#include "door/hot_keys.h"
#include "door/output.h"
#include "platform/keys.h"

namespace spelstak {

namespace {

constexpr int kWrapColumn = 72;
// The chat has no deadline: the call's clock stands still and nothing is
// checked until the sysop ends it. A day is as long as a wait can be asked.
constexpr double kNoDeadline = 24 * 60 * 60;

// The caller's side of one pass: every character waiting, up to a line end
// or a backspace. Returns whether anything was read.
bool TakeCallerText(DoorCall& call) {
  bool took = false;
  for (;;) {
    std::string key = ReadCallerByte(call);
    if (key.empty()) return took;
    took = true;
    if (key == kKeyEsc) return took;  // the caller cannot end the chat
    if (call.screen.CursorCol() > kWrapColumn && key == " ") key = kKeyEnter;
    if (key == kKeyEnter) {
      ShowWhiteLine(call, "");
      Show(call, Colour::kCyan, key, "\n\r");
      return took;
    }
    if (key == kKeyBackspace) {
      EraseLastChar(call);
      return took;
    }
    unsigned char c = static_cast<unsigned char>(key[0]);
    if (c >= 32 && c <= 126) ShowCyan(call, key);
  }
}

}  // namespace

void RunChat(DoorCall& call, std::string key) {
  ScreenModel& screen = call.screen;
  ShowWhiteLine(call, "");
  ShowGreen(call, "<Chat Mode Engaged>");
  ShowWhiteLine(call, "");
  screen.SetColour(15, 0);
  WriteLocal(call, "Sysop, press ");
  screen.SetColour(14, 0);
  WriteLocal(call, "ESC ");
  screen.SetColour(15, 0);
  WriteLocal(call, "to exit.");
  ShowWhiteLine(call, "");

  while (key != kKeyEsc) {
    bool took = TakeCallerText(call);
    key = NextChatKey(call);
    if (key.empty()) {
      // A sysop whose terminal has gone can never press ESC, and a door told
      // to stop (SIGHUP/SIGTERM) must not stay in the chat: it ends as on ESC.
      if (call.platform.console.HangupRequested()) break;
      // Nothing from either side: sleep until a key or a hang-up. The line's
      // descriptor is asked for each time: a line that has hung up gives
      // none, so it cannot wake the wait over and over.
      if (!took) WaitForKey(call, kNoDeadline);
      continue;
    }
    if (key == kKeyEsc) break;
    if (screen.CursorCol() > kWrapColumn && key == " ") key = kKeyEnter;
    std::string_view callerEnd;
    if (key == kKeyEnter) {
      ShowWhiteLine(call, "");
      callerEnd = "\n\r";
    }
    if (key == kKeyBackspace) {
      EraseLastChar(call);
      key.clear();
    }
    Show(call, Colour::kWhite, key, callerEnd);  // other keys go to the caller as they are
  }

  ShowWhiteLine(call, "");
  ShowGreen(call, "<Chat Mode Ended>");
  ShowWhiteLine(call, "");
}

void ShowSysopRecall(DoorCall& call) {
  const std::string& bbsName = call.callState.callTable.BbsName();
  ShowWhiteLine(call, "");
  ShowWhiteLine(call, "");
  int n = (37 - static_cast<int>(bbsName.size())) / 2;
  ShowYellow(call, std::string(n >= 1 ? static_cast<size_t>(n) : 0, ' ') + "Sysop ");
  ShowRed(call, "has requested that you ");
  ShowWhite(call, "return ");
  ShowRed(call, "to ");
  ShowYellow(call, bbsName + " . . .");
  ShowWhiteLine(call, "");
  ShowWhiteLine(call, "");
}

}  // namespace spelstak
