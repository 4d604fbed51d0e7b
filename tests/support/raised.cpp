/*
 * Runs door code, catches the one exception type each helper names, and returns its number, or 0
 * or -1 when nothing was raised.
 */
#include "support/raised.h"

#include "door/door_error.h"

namespace spelstak {

int RaisedErrorNumber(const std::function<void()>& body) {
  try {
    body();
  } catch (const DoorError& e) {
    return e.number;
  }
  return 0;
}

int ClosedExitStatus(const std::function<void()>& body) {
  try {
    body();
  } catch (const DoorClosed& closed) {
    return closed.exitStatus;
  }
  return -1;
}

}  // namespace spelstak
