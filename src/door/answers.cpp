// Asking the caller and pacing the screen: ReadAnswer's polling loop with
// its idle limits, type-ahead and editing; EndLine's line checks and page
// count; PagePause.
#include "door/answers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "door/caller_line.h"
#include "door/hot_keys.h"
#include "door/output.h"
#include "door/status_line.h"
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
  double next = std::min({a.idleDeadline, call.cs.endTime, NextMinutesChange(call)});
  if (!a.idleWarningShown) next = std::min(next, a.idleWarningTime);
  return std::max(0.0, next - call.platform.clock.Now()) + kPastDeadline;
}

// Sleeps until a key arrives on the console or the caller's line, the far
// side hangs up, a hang-up signal comes, or the next deadline is due: one
// poll(), so a door waiting for an answer wakes only when it has work.
void WaitForKey(DoorCall& call) {
  FlushToCaller(call);
  call.platform.console.Render(call.screen);
  std::vector<int> fds{call.platform.console.PollFd()};
  double wait = SecondsToNextDeadline(call);
  if (CallerLineOpen(call)) {
    fds.push_back(call.platform.serial.PollFd());
    if (call.platform.serial.CarrierNeedsAsking()) wait = std::min(wait, kCarrierAskSeconds);
  }
  call.platform.clock.Wait(fds, wait);
}

[[noreturn]] void IdleTimeOut(DoorCall& call) {
  ShowWhiteLine(call, "");
  ShowWhiteLine(call, std::string("You have not input anything in ") + kIdleLimit + " minutes!!");
  ShowWhiteLine(call, "You are now being returned to the BBS.");
  AbortCall(call, EndReason::kIdleTimeOut);
}

void FinishAnswer(DoorCall& call) {
  AnswerState& a = call.answers;
  ShowWhiteLine(call, "");
  a.idleWarningShown = false;
  size_t semi = a.answerText.find(';');
  if (semi != std::string::npos) {
    a.typeAhead += a.answerText.substr(semi + 1);
    a.answerText.resize(semi);
    for (char& c : a.typeAhead)
      if (c == ';') c = '\r';
    a.typeAhead += '\r';
  }
  a.answerText = Trim(a.answerText);
}

// One of the checks the layer above installed, when it did.
void Check(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

void AbortCall(DoorCall& call, EndReason reason) {
  call.cs.callEnding = true;
  throw CallEnds{reason};
}

void ReadAnswer(DoorCall& call, std::string_view prompt) {
  CallState& cs = call.cs;
  AnswerState& a = call.answers;
  Clock& clock = call.platform.clock;
  if (cs.callEnding) return;

  Check(call.hooks.showMinutesTag);
  ShowWhite(call, std::string(prompt) + " ");
  a.promptShownAgain = prompt;
  a.answerText.clear();
  cs.lineCount = 0;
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
      WaitForKey(call);
      continue;
    }
    if (key == "\r") {
      FinishAnswer(call);
      return;
    }
    if (key == "\b" || key == "\a") {
      if (!a.answerText.empty()) {
        a.answerText.pop_back();
        EraseLastChar(call);
      }
    } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32) {
      ShowWhite(call, key);
      a.promptShownAgain.clear();
      if (a.answerText.size() < kMaxAnswer) {
        a.answerText += key;
        Check(call.hooks.checkCarrier);
      }
    }
    // Any other key (control codes, two-byte function and cursor keys) is ignored.
  }
}

void EndLine(DoorCall& call, std::string_view text) {
  CallState& cs = call.cs;
  if (cs.callEnding) return;
  Check(call.hooks.checkTimeLimit);
  UpdateTimeLeft(call);
  Check(call.hooks.checkCarrier);
  ShowWhiteLine(call, text);
  // The sysop's keys once the line is out, so a chat comes after it.
  ServiceHotKeys(call);
  if (++cs.lineCount == 23) PagePause(call);
}

void PagePause(DoorCall& call) {
  CallState& cs = call.cs;
  if (cs.callEnding) {
    cs.lineCount = 0;
    return;
  }
  ShowPressEnter(call);
  ReadAnswer(call);
  cs.lineCount = 0;
}

}  // namespace spelstak
