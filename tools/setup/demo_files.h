// The demo words file and instructions, built into the tool from demo/.
#pragma once

#include <string_view>

namespace spelstak {

std::string_view DemoWordsFile();
std::string_view DemoInstructions();

}  // namespace spelstak
