// What a piece of door code raised, for tests that expect it to go to the
// error trap (a DoorError and its number) or to end the run (DoorClosed and
// its exit status), in place of a try/catch written out in each test.
// Header only, so tests of the door layer alone can use it.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "door/door_error.h"

namespace spelstak {

// The DoorError that `body` raises (its number, detail and all); number 0
// when it raises none. A DoorClosed passes through (the test fails on it).
inline DoorError RaisedError(const std::function<void()>& body) {
  try {
    body();
  } catch (const DoorError& e) {
    return e;
  }
  return DoorError{};
}

// The number of the DoorError that `body` raises; 0 when it raises none.
inline int RaisedErrorNumber(const std::function<void()>& body) { return RaisedError(body).number; }

// The exit status of the DoorClosed that `body` raises; -1 when the run did
// not end. A DoorError passes through.
inline int ClosedExitStatus(const std::function<void()>& body) {
  try {
    body();
  } catch (const DoorClosed& closed) {
    return closed.exitStatus;
  }
  return -1;
}

}  // namespace spelstak

// Expects `statement` to raise DoorError number `number`.
#define EXPECT_DOOR_ERROR(statement, number) \
  EXPECT_EQ(::spelstak::RaisedErrorNumber([&] { statement; }), (number)) << "raised by: " #statement
