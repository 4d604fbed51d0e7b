// The ledger reaching up into the game: must not compile.
#include "game/word_list.h"
