// Call: the whole run, assembled from the parts of every layer below (the
// game's, which holds the ledger's and the door's) and the error trap's
// state. Making one installs the checks of the time limit, the minutes tag,
// the carrier and the error trap into the door's hooks.
#pragma once

#include "game/game_call.h"
#include "platform/platform.h"

namespace spelstak {

struct TrapState {
  bool armed = false;
  bool running = false;
  int deviceErrorCount = 0;
};

struct Call : GameCall {
  explicit Call(Platform& p);
  TrapState trap;
};

}  // namespace spelstak
