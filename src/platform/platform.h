// The machine under the door, as the one bundle the run is given.
#pragma once

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/serial_port.h"

namespace spelstak {

struct Platform {
  Console& console;
  SerialPort& serial;
  Clock& clock;
  Random& random;
  FileSystem& fs;
};

}  // namespace spelstak
