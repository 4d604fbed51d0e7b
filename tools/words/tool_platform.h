// What the tools run on (common/tool_platform.h).
#pragma once

#include "common/tool_platform.h"
