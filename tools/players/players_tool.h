// The players tool as one function from its arguments to its exit status, so
// tests run it on a fake machine; main hands it the real one.
#pragma once

#include <string>
#include <vector>

#include "common/tool_platform.h"

namespace spelstak {

// `args` without the program's name. What is meant for standard output goes
// to *out, the error line (when there is one) to *err.
int RunPlayersTool(const std::vector<std::string>& args, ToolPlatform& p, std::string* out, std::string* err);

}  // namespace spelstak
