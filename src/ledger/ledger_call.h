// LedgerCall: the door's part of the run and the ledger's own (the players
// table, the caller's record, the day file's count).
#pragma once

#include "door/door_call.h"
#include "ledger/player_table.h"

namespace spelstak {

struct LedgerCall : DoorCall {
  using DoorCall::DoorCall;
  LedgerState ledger;
};

}  // namespace spelstak
