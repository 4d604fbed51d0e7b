// The plain and the ANSI score bulletins.
#pragma once

#include "shell/call.h"

namespace spelstak {

void WriteBulletins(Call& call);

}  // namespace spelstak
