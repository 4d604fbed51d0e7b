// The run: start-up in its order, the main flow, and CloseDoor.
#pragma once

#include <functional>
#include <string>

#include "door/call_state.h"
#include "door/door_error.h"
#include "platform/platform.h"
#include "shell/call.h"

namespace spelstak {

// Plays one call; returns the process exit status. `devices` are the serial
// devices the environment names for COM ports. `sysopNote`, when given, gets
// what failed and why (the error log's detail line, or why the BBS type is
// refused; empty when nothing did), for standard error once the console is
// given back.
int RunDoor(Platform& platform, const std::string& commandLine, const SerialDeviceMap& devices = {},
            std::string* sysopNote = nullptr);

// Start-up and main flow of one call over `call` (throws DoorClosed at the end).
void RunCall(Call& call, const std::string& commandLine);

// Runs `body`; a forced end thrown from it (CallEnds) is finished here, once,
// by FinishCall with the answer routines in their ending mode.
void WithForcedEnds(Call& call, const std::function<void()>& body);

}  // namespace spelstak
