// The welcome screen, the main menu, the instructions pager and the banner.
#pragma once

#include "shell/call.h"

namespace spelstak {

// The title and version centred, the page filled down to its pause.
void ShowWelcome(Call& call);
// The main menu until a choice leaves it for good (game or quit).
[[noreturn]] void RunMainMenu(Call& call);
// The instructions file (SPELSTAK.INS) in cyan, a page at a time; "E" at a
// page's end stops it. A missing file goes to the error trap.
void ShowInstructions(Call& call);
// The banner after the instructions, held 5 seconds (the sysop's keys still act).
void ShowReleaseBanner(Call& call);

}  // namespace spelstak
