// What the sysop's tools run on: the file system, the clock (for the bounded
// lock wait) and the generator (for the words tool's random pick). Tests hand
// in fakes.
#pragma once

#include "platform/clock.h"
#include "platform/file_system.h"

namespace spelstak {

struct ToolPlatform {
  FileSystem& fs;
  Clock& clock;
  Random& random;
};

}  // namespace spelstak
