// The sysop's hot-keys. ServiceHotKeys moves the keys typed on the console
// into the call's key queue and acts on F10 (always) and F7 (remote calls);
// it runs between steps: in every answer pass and every EndLine.
#pragma once

#include <string>

#include "shell/call.h"

namespace spelstak {

void ServiceHotKeys(Call& call);
// The next queued console key (F7 and F10 already acted on), or "".
std::string NextLocalKey(Call& call);
// The next console key for the chat, straight from the console, or "": F10
// still sends the caller back, F7 is dropped; keys queued before the chat
// stay queued for the next answer.
std::string NextChatKey(Call& call);
void OnChatKey(Call& call);
[[noreturn]] void OnRecallKey(Call& call);

}  // namespace spelstak
