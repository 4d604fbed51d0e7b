// One caller, one node: from start-up to the end of the run the door holds
// an exclusive lock named for the caller's name (the ledger's key), so a
// second call under the same name at the same time (two nodes, a telnet
// wrapper that lets any name in) is refused before it records a play or
// saves anything, and two calls can never overwrite each other's money. The
// lock file is SPELSTAK.NAM/<16 hex digits> in the directory where the
// players file really is; the system releases the lock however the process
// ends (a kill included), so a name is free again at once.
#pragma once

#include <string>

#include "ledger/ledger_call.h"
#include "platform/file_system.h"

namespace spelstak {

inline constexpr char kNameLockDirectory[] = "SPELSTAK.NAM";

// The lock file of `name`: its bytes hashed (64-bit FNV-1a, the same on every
// machine and run) into 16 upper-case hex digits, a file name any system takes.
// The lock directory is beside the players file `playersFile` really is.
std::string NameLockFile(FileSystem& fs, const std::string& playersFile, const std::string& name);
std::string NameLockFile(LedgerCall& call, const std::string& name);

// Whether a door plays under `name` now: its lock asked about without being
// taken or made, so a door starting meanwhile is never turned away and no
// lock file is left owned by whoever asked. No lock file means nobody plays;
// a failure to ask is returned in *status (which is Ok otherwise).
bool NamePlayingNow(FileSystem& fs, const std::string& playersFile, const std::string& name, Status* status);

// Takes the caller's name lock without waiting and keeps it in the ledger's
// state for the rest of the run (the lock directory is made when missing);
// when another process holds it, RefuseSecondNode. Other failures are raised.
void HoldCallersName(LedgerCall& call);

// "You are already playing on another node!!", the page pause, CloseDoor.
// Nothing is recorded or saved, even when the caller hangs up meanwhile.
[[noreturn]] void RefuseSecondNode(LedgerCall& call);

}  // namespace spelstak
