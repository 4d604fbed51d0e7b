// Asking the caller and pacing the screen. All three return at once, doing
// nothing (PagePause: only resetting lineCount), once callEnding is set; an
// answer asked then is the last one given, as it was left.
// The checks they make on each pass (minutes tag, time limit, carrier) are
// the hooks the layer above installed (DoorCall::hooks); the status line's
// minutes and the sysop's hot keys are looked after here.
#pragma once

#include <string>
#include <string_view>

#include "door/door_call.h"
#include "door/door_error.h"

namespace spelstak {

// Shows `prompt` + " " in white (screens that show theirs in colour first
// pass none) and returns the caller's answer, trimmed. Keys come from the
// type-ahead queue, then the local keyboard, then the caller's line; between
// passes the door sleeps in WaitForKey until the next deadline. The idle
// warning comes 120 s after the prompt; at 180 s the call is ended through
// AbortCall. The warning shows the prompt again on a line of its own unless a
// key was echoed (or another answer was asked, in a chat) since.
[[nodiscard]] std::string ReadAnswer(DoorCall& call, std::string_view prompt = {});

// Shows `text` in white and ends the line, after the time limit, the status
// line and the carrier are looked after (the sysop's hot keys after it); the
// 23rd line since the last answer or clear screen brings PagePause.
void EndLine(DoorCall& call, std::string_view text = {});

// The continue prompt, then an answer, returned for the few screens that
// look at what was typed there.
std::string PagePause(DoorCall& call);

// Sleeps until a key arrives on the console or the caller's line, the far
// side hangs up, a hang-up signal comes, or `seconds` pass, after sending the
// caller what the line has gathered and drawing the console: one poll(), so a
// door that waits for a key wakes only when it has work.
void WaitForKey(DoorCall& call, double seconds);

// The forced end: sets callEnding, so every later answer and pause returns at
// once, and throws CallEnds, which unwinds the screen in progress to RunDoor;
// there FinishCall runs.
[[noreturn]] void AbortCall(DoorCall& call);

}  // namespace spelstak
