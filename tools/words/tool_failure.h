// The tools' one way of giving up (common/tool_failure.h).
#pragma once

#include "common/tool_failure.h"
