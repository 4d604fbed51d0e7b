#include "door/hot_keys.h"

#include <string>

#include "door/answers.h"
#include "door/chat.h"
#include "door/closing.h"
#include "platform/keys.h"

namespace spelstak {

void ServiceHotKeys(DoorCall& call) {
  HotKeyState& hot = call.hotKeys;
  for (std::string k = call.platform.console.ReadKey(); !k.empty(); k = call.platform.console.ReadKey()) {
    if (k == kKeyF10 && hot.f10Armed) OnRecallKey(call);
    if (k == kKeyF7 && hot.f7Armed) {
      if (!hot.inChat) OnChatKey(call);  // a second F7 during a chat is dropped
      continue;
    }
    call.answers.localKeys.push_back(k);
  }
}

std::string NextLocalKey(DoorCall& call) {
  ServiceHotKeys(call);
  if (call.answers.localKeys.empty()) return {};
  std::string k = call.answers.localKeys.front();
  call.answers.localKeys.pop_front();
  return k;
}

std::string NextChatKey(DoorCall& call) {
  for (;;) {
    std::string k = call.platform.console.ReadKey();
    if (k == kKeyF10 && call.hotKeys.f10Armed) OnRecallKey(call);
    if (k != kKeyF7) return k;
  }
}

void OnChatKey(DoorCall& call) {
  // Marks the chat for its whole length, continue pause included; cleared
  // however the handler is left.
  struct InChat {
    bool& flag;
    explicit InChat(bool& f) : flag(f) { flag = true; }
    ~InChat() { flag = false; }
  } inChat(call.hotKeys.inChat);

  double kept = call.callState.endTime - call.platform.clock.Now();
  RunChat(call, std::string());
  call.callState.endTime = call.platform.clock.Now() + kept;  // the chat costs the caller no time
  PagePause(call);
}

void OnRecallKey(DoorCall& call) {
  ShowSysopRecall(call);
  CloseDoor(call);
}

}  // namespace spelstak
