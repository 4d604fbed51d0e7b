// The sysop's hot-keys. ServiceHotKeys moves the keys typed on the console
// into the call's key queue and acts on F10 (always) and F7 (remote calls);
// it runs between steps: in every answer pass and every EndLine.
#pragma once

#include <string>

#include "door/door_call.h"

namespace spelstak {

void ServiceHotKeys(DoorCall& call);
// The next queued console key (F7 and F10 already acted on), or "".
std::string NextLocalKey(DoorCall& call);
// The next console key for the chat, straight from the console, or "": F10
// still sends the caller back, F7 is dropped; keys queued before the chat
// stay queued for the next answer.
std::string NextChatKey(DoorCall& call);
void OnChatKey(DoorCall& call);
[[noreturn]] void OnRecallKey(DoorCall& call);

}  // namespace spelstak
