// Sysop chat (F7) and the recall notice (F10), shown to the caller and on the
// local screen alike.
#pragma once

#include <string>

#include "door/door_call.h"

namespace spelstak {

// The chat, until the sysop presses ESC (or his terminal goes, or a hang-up
// signal comes): the caller's keys are echoed in cyan, the sysop's sent in
// white, a blank past column 72 wraps the line. The caller cannot end it.
// `key` is a first sysop key to act on ("" for none).
void RunChat(DoorCall& call, std::string key);
// The notice that the sysop is sending the caller back to the BBS; the F10
// handler closes the door after it.
void ShowSysopRecall(DoorCall& call);

}  // namespace spelstak
