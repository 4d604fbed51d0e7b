// Call: everything one run of the door owns, passed by reference to every
// operation (no globals, so a test can play many calls in one process).
#pragma once

#include <deque>
#include <string>

#include "door/call_state.h"
#include "game/game_state.h"
#include "ledger/player_table.h"
#include "platform/platform.h"
#include "platform/screen_model.h"

namespace spelstak {

// The answer routines' state.
struct AnswerState {
  std::string answerText;
  std::string typeAhead;              // queued keystrokes, taken before real keys
  bool idleWarningShown = false;
  // The pending answer's idle limits (clock seconds). Shared by nested answers:
  // a chat's continue pause inside an answer restarts them for the outer one.
  double idleWarningTime = 0;
  double idleDeadline = 0;
  std::deque<std::string> localKeys;  // keys typed on the console, not yet used
};

struct TrapState {
  bool armed = false;
  bool running = false;
  int deviceErrorCount = 0;
};

struct HotKeyState {
  bool f7Armed = false;
  bool f10Armed = false;
  bool inChat = false;  // a second F7 during a chat is not handled
};

struct Call {
  explicit Call(Platform& p) : platform(p) {}

  Platform& platform;
  ScreenModel screen;
  CallState cs;
  GameFiles files;
  AnswerState answers;
  TrapState trap;
  HotKeyState hotKeys;
  bool portOpen = false;  // the serial port has been opened (output may go to it)
  LedgerState ledger;
  GameState game;
};

}  // namespace spelstak
