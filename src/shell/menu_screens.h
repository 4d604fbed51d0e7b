// The welcome screen, the main menu, the instructions pager and the banner.
#pragma once

#include "shell/call.h"

namespace spelstak {

void ShowWelcome(Call& call);
// The main menu until a choice leaves it for good (game or quit).
[[noreturn]] void RunMainMenu(Call& call);
void ShowInstructions(Call& call);
void ShowReleaseBanner(Call& call);

}  // namespace spelstak
