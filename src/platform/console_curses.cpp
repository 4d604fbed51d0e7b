// STUB: replaced by the ncursesw console.
#include "platform/console.h"

namespace spelstak {

std::unique_ptr<Console> NewCursesConsole() { return nullptr; }
std::unique_ptr<Console> NewHeadlessConsole() { return nullptr; }

}  // namespace spelstak
