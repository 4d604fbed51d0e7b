// The two score bulletins the BBS shows its users: the same 18 framed lines
// (best score ever, last month's top score, positions 1 to 10), plain with
// CP437 box characters, or with ANSI colour sides. Each is written whole and
// atomically; the name "NONE" skips it; the plain one is written first.
#pragma once

#include <string>

#include "ledger/ledger_call.h"
#include "ledger/player_table.h"

namespace spelstak {

// The bulletin's 18 lines, CR LF each, for `table` under the door's `title`.
std::string BulletinText(const PlayerTable& table, const std::string& title, bool ansi);
void WriteBulletins(LedgerCall& call);

}  // namespace spelstak
