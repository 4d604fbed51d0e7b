// The door layer reaching up into the ledger: must not compile.
#include "ledger/player_table.h"
