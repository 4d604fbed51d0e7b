// STUB: replaced by the hot-key handlers. Until then keys are only queued.
#include "shell/hot_keys.h"

#include "shell/startup.h"

namespace spelstak {

void ServiceHotKeys(Call& call) {
  for (std::string k = call.platform.console.ReadKey(); !k.empty(); k = call.platform.console.ReadKey())
    call.answers.localKeys.push_back(k);
}

std::string NextLocalKey(Call& call) {
  ServiceHotKeys(call);
  if (call.answers.localKeys.empty()) return {};
  std::string k = call.answers.localKeys.front();
  call.answers.localKeys.pop_front();
  return k;
}

void OnChatKey(Call&) {}
void OnRecallKey(Call& call) { CloseDoor(call); }

}  // namespace spelstak
