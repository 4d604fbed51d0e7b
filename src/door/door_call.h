// DoorCall: the door layer's part of one run (the machine, the local screen,
// the call settings and output state, the answer routines' and hot keys'
// state), and the hooks through which the layer above looks after the call
// on every answer pass and every line. The layers above extend it with their
// own parts (LedgerCall, GameCall, Call); every operation takes the part of
// its own layer by reference (no globals, so a test can play many calls in
// one process).
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "door/call_state.h"
#include "door/door_error.h"
#include "platform/platform.h"
#include "platform/screen_model.h"

namespace spelstak {

// The answer routines' state, theirs alone: a screen gets its answer as the
// value ReadAnswer returns.
struct AnswerState {
  // What is typed for the pending answer; between answers, the last answer
  // given. Shared by nested answers: a chat's continue pause inside an answer
  // starts it afresh, so what was typed before the chat is lost. A call that
  // is ending gets it back from every answer asked.
  std::string typed;
  std::string typeAhead;  // queued keystrokes, taken before real keys
  bool idleWarningShown = false;
  // The pending answer's idle limits (clock seconds). Shared by nested answers:
  // a chat's continue pause inside an answer restarts them for the outer one.
  double idleWarningTime = 0;
  double idleDeadline = 0;
  // The prompt the idle warning shows again: the pending answer's, emptied
  // once a key is echoed or when another answer is asked meanwhile.
  std::string promptShownAgain;
  std::deque<std::string> localKeys;  // keys typed on the console, not yet used
};

struct HotKeyState {
  bool f7Armed = false;
  bool f10Armed = false;
  bool inChat = false;  // a second F7 during a chat is not handled
};

// What the layer above installs. An empty check does nothing; without a
// device-error handler a failed serial operation is thrown as its DoorError.
struct DoorHooks {
  // Before each answer's prompt.
  std::function<void()> showMinutesTag;
  // On every answer pass and every line, before the line's text goes out.
  std::function<void()> checkTimeLimit;
  std::function<void()> checkCarrier;
  // A failed serial write, read or open; returns only when it is to be retried.
  std::function<void(const DoorError&)> onDeviceError;
};

struct DoorCall {
  explicit DoorCall(Platform& p) : platform(p) {}
  // The hooks of the layers above point back at the call: it stays where it is.
  DoorCall(const DoorCall&) = delete;
  DoorCall& operator=(const DoorCall&) = delete;

  Platform& platform;
  ScreenModel screen;
  CallState callState;
  GameFiles files;
  AnswerState answers;
  HotKeyState hotKeys;
  bool portOpen = false;  // the serial port has been opened (output may go to it)
  DoorHooks hooks;
  // What failed and why, for the sysop once the console is given back (the
  // error log's detail line, or why a BBS type is refused); empty: nothing.
  std::string sysopNote;
};

// A failed serial operation: to the installed handler, which returns only to
// retry; thrown as it is when none is installed.
void ReportDeviceError(DoorCall& call, const DoorError& error);

}  // namespace spelstak
