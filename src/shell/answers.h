// Asking the caller and pacing the screen. All three return at once, doing
// nothing (PagePause: only resetting lineCount), once callEnding is 1.
#pragma once

#include "shell/call.h"

namespace spelstak {

// Shows outText + " " as the prompt (outText keeps its text unless a key is
// echoed) and leaves the caller's answer, trimmed, in answers.answerText.
// Keys come from the type-ahead queue, then the local keyboard, then the
// caller's line; the wait between passes is one poll() with a short timeout.
// The idle warning comes 120 s after the prompt; at 180 s the call is ended
// through AbortCall (CallEnds is thrown).
void ReadAnswer(Call& call);

// Shows outText and ends the line, after the hot-keys, the time limit, the
// status line and the carrier are looked after; the 23rd line since the last
// answer or clear screen brings PagePause.
void EndLine(Call& call);

// The continue prompt, then an answer (which replaces answerText).
void PagePause(Call& call);

}  // namespace spelstak
