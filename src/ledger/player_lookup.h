// Finding or creating the caller's record and showing his statistics.
#pragma once

#include "shell/call.h"

namespace spelstak {

void DeriveFirstName(Call& call);
void PlayerLookup(Call& call);

}  // namespace spelstak
