// Asking the caller and pacing the screen.
#pragma once

#include "shell/call.h"

namespace spelstak {

void ReadAnswer(Call& call);
void EndLine(Call& call);
void PagePause(Call& call);

}  // namespace spelstak
