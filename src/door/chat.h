// Sysop chat (F7) and the recall notice (F10).
#pragma once

#include <string>

#include "shell/call.h"

namespace spelstak {

void RunChat(Call& call, std::string key);
void ShowSysopRecall(Call& call, std::string& scratch);

}  // namespace spelstak
