// What the fuzz targets share: a fake machine laid out for a whole start-up
// (configuration, drop, words and instructions files), a way to end the call
// at the first wait, the check that the data files a call left behind still
// read, and a stop with a message when a target's check fails.
#pragma once

#include <string>
#include <string_view>

#include "support/fakes.h"

namespace spelstak::fuzz {

inline constexpr char kConfigName[] = "DOOR.CFG";
inline constexpr char kDropName[] = "DROP.SYS";

// A remote SPITFIRE call by Jane Doe on COM 1 at 2400 bits per second, ANSI,
// daily limit `limit`, both bulletins written.
std::string ConfigText(const std::string& limit = "U");
std::string DropText(const std::string& userName = "Jane Doe", bool ansi = true);
// Lays out the configuration (as kConfigName and SPELSTAK.cfg), the drop
// file, a three-word words file and a short instructions file.
void LayOutFiles(FakeMachine& m);
// The call is hung up at the first wait for input: a remote one as a lost
// carrier, a local one as its end.
void HangUpAtFirstWait(FakeMachine& m);

// Prints `what` with the bytes of `detail` escaped, then aborts, so the
// fuzzer records the input as a crash.
[[noreturn]] void Fail(const std::string& what, std::string_view detail = {});
// The players and words files left in `m` read back whole, and no lock is
// held: the next call could start on them.
void CheckDataFilesRead(FakeMachine& m);

}  // namespace spelstak::fuzz
