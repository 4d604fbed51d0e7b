// STUB: replaced by the POSIX implementation.
#include "platform/file_system.h"

namespace spelstak {

std::unique_ptr<FileSystem> NewPosixFileSystem() { return nullptr; }

}  // namespace spelstak
