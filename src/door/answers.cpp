// Asking the caller and pacing the screen: ReadAnswer's loop with its idle
// limits, type-ahead and editing; the one wait for a key (the chat's too);
// EndLine's line checks and page count; PagePause.
#include "door/answers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "door/caller_line.h"
#include "door/hot_keys.h"
#include "door/output.h"
#include "door/status_line.h"
#include "platform/keys.h"
#include "text/text_util.h"

namespace spelstak {

namespace {

constexpr size_t kMaxAnswer = 253;
const char kIdleLimit[] = "3";  // minutes from the prompt to Enter
constexpr double kIdleSeconds = 3 * 60;
constexpr double kWarningSeconds = 120;
// How often a line whose lost carrier only shows when asked (a DCD line) is
// asked while an answer waits.
constexpr double kCarrierAskSeconds = 1;
// A wait ends this much past its deadline, so the deadline's test (the clock
// past it) holds when the door wakes.
constexpr double kPastDeadline = 0.001;

// Seconds until the next thing a waiting answer must do: the idle warning,
// the idle time-out, the time limit, or the status line's next minutes figure.
double SecondsToNextDeadline(DoorCall& call) {
  const AnswerState& a = call.answers;
  double next = std::min({a.idleDeadline, call.callState.endTime, NextMinutesChange(call)});
  if (!a.idleWarningShown) next = std::min(next, a.idleWarningTime);
  return std::max(0.0, next - call.platform.clock.Now()) + kPastDeadline;
}

// The wait of an answer with nothing to do: until a key or the next
// deadline, and on a line whose lost carrier only shows when asked, no
// longer than the carrier check's pace.
void WaitForAnswerKey(DoorCall& call) {
  double wait = SecondsToNextDeadline(call);
  if (CallerLineOpen(call) && call.platform.serial.CarrierNeedsAsking()) wait = std::min(wait, kCarrierAskSeconds);
  WaitForKey(call, wait);
}

[[noreturn]] void IdleTimeOut(DoorCall& call) {
  ShowWhiteLine(call, "");
  ShowWhiteLine(call, std::string("You have not input anything in ") + kIdleLimit + " minutes!!");
  ShowWhiteLine(call, "You are now being returned to the BBS.");
  AbortCall(call);
}

void FinishAnswer(DoorCall& call) {
  AnswerState& a = call.answers;
  ShowWhiteLine(call, "");
  a.idleWarningShown = false;
  size_t semi = a.typed.find(';');
  if (semi != std::string::npos) {
    a.typeAhead += a.typed.substr(semi + 1);
    a.typed.resize(semi);
    for (char& c : a.typeAhead)
      if (c == ';') c = '\r';
    a.typeAhead += '\r';
  }
  a.typed = Trim(a.typed);
}

// One of the checks the layer above installed, when it did.
void Check(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

void AbortCall(DoorCall& call) {
  call.callState.callEnding = true;
  throw CallEnds{};
}

void WaitForKey(DoorCall& call, double seconds) {
  FlushToCaller(call);
  call.platform.console.Render(call.screen);
  std::vector<int> fds{call.platform.console.PollFd()};
  if (CallerLineOpen(call)) fds.push_back(call.platform.serial.PollFd());
  call.platform.clock.Wait(fds, seconds);
}

std::string ReadAnswer(DoorCall& call, std::string_view prompt) {
  CallState& callState = call.callState;
  AnswerState& a = call.answers;
  Clock& clock = call.platform.clock;
  if (callState.callEnding) return a.typed;

  Check(call.hooks.showMinutesTag);
  ShowWhite(call, std::string(prompt) + " ");
  a.promptShownAgain = prompt;
  a.typed.clear();
  callState.lineCount = 0;
  double now = clock.Now();
  a.idleDeadline = now + kIdleSeconds;
  a.idleWarningTime = std::floor(now + kWarningSeconds);

  for (;;) {
    Check(call.hooks.checkTimeLimit);
    UpdateTimeLeft(call);
    if (clock.Now() > a.idleWarningTime && !a.idleWarningShown) {
      ShowIdleWarning(call, "You have not input anything in ");
      a.idleWarningShown = true;
      ShowWhiteLine(call, a.promptShownAgain);
      a.promptShownAgain.clear();
    }

    std::string key;
    if (!a.typeAhead.empty()) {
      key = a.typeAhead.substr(0, 1);
      a.typeAhead.erase(0, 1);
    } else {
      key = NextLocalKey(call);
    }
    if (clock.Now() > a.idleDeadline) IdleTimeOut(call);
    Check(call.hooks.checkCarrier);
    if (key.empty()) key = ReadCallerByte(call);

    if (key.empty()) {
      Check(call.hooks.checkCarrier);  // the read may have found the line gone: no wait wakes for it
      WaitForAnswerKey(call);
      continue;
    }
    if (key == kKeyEnter) {
      FinishAnswer(call);
      return a.typed;
    }
    if (key == kKeyBackspace || key == kKeyBell) {
      if (!a.typed.empty()) {
        a.typed.pop_back();
        EraseLastChar(call);
      }
    } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32) {
      ShowWhite(call, key);
      a.promptShownAgain.clear();
      if (a.typed.size() < kMaxAnswer) {
        a.typed += key;
        Check(call.hooks.checkCarrier);
      }
    }
    // Any other key (control codes, two-byte function and cursor keys) is ignored.
  }
}

void EndLine(DoorCall& call, std::string_view text) {
  CallState& callState = call.callState;
  if (callState.callEnding) return;
  Check(call.hooks.checkTimeLimit);
  UpdateTimeLeft(call);
  Check(call.hooks.checkCarrier);
  ShowWhiteLine(call, text);
  // The sysop's keys once the line is out, so a chat comes after it.
  ServiceHotKeys(call);
  if (++callState.lineCount == 23) PagePause(call);
}

std::string PagePause(DoorCall& call) {
  CallState& callState = call.callState;
  if (callState.callEnding) {
    callState.lineCount = 0;
    return call.answers.typed;
  }
  ShowPressEnter(call);
  std::string answer = ReadAnswer(call);
  callState.lineCount = 0;
  return answer;
}

}  // namespace spelstak
