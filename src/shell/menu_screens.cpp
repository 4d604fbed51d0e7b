// STUB: replaced by the menu screens.
#include "shell/menu_screens.h"

#include "ledger/finish_call.h"

namespace spelstak {

void ShowWelcome(Call&) {}
void RunMainMenu(Call& call) { FinishCall(call); }
void ShowInstructions(Call&) {}
void ShowReleaseBanner(Call&) {}

}  // namespace spelstak
