// Asking the caller and pacing the screen. All three return at once, doing
// nothing (PagePause: only resetting lineCount), once callEnding is set.
// The checks they make on each pass (minutes tag, time limit, carrier) are
// the hooks the layer above installed (DoorCall::hooks); the status line's
// minutes and the sysop's hot keys are looked after here.
#pragma once

#include <string_view>

#include "door/door_call.h"
#include "door/door_error.h"

namespace spelstak {

// Shows `prompt` + " " in white (screens that show theirs in colour first
// pass none) and leaves the caller's answer, trimmed, in answers.answerText.
// Keys come from the type-ahead queue, then the local keyboard, then the
// caller's line; the wait between passes is one poll() with a short timeout.
// The idle warning comes 120 s after the prompt; at 180 s the call is ended
// through AbortCall. The warning shows the prompt again on a line of its own
// unless a key was echoed (or another answer was asked, in a chat) since.
void ReadAnswer(DoorCall& call, std::string_view prompt = {});

// Shows `text` in white and ends the line, after the time limit, the status
// line and the carrier are looked after (the sysop's hot keys after it); the
// 23rd line since the last answer or clear screen brings PagePause.
void EndLine(DoorCall& call, std::string_view text = {});

// The continue prompt, then an answer (which replaces answerText).
void PagePause(DoorCall& call);

// The forced end: sets callEnding, so every later answer and pause returns at
// once, and throws CallEnds, which unwinds the screen in progress to RunDoor;
// there FinishCall runs.
[[noreturn]] void AbortCall(DoorCall& call, EndReason reason);

}  // namespace spelstak
