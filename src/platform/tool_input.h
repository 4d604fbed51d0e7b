// How a sysop's tool reads an input file: whole, but only a regular file (or
// a link to one) of at most a bound that fits what the file is, so a device,
// a FIFO with no writer or an endless file named by mistake is refused at
// once instead of hanging the tool or filling its memory.
#pragma once

#include <cstddef>
#include <string>

#include "platform/file_system.h"
#include "platform/status.h"

namespace spelstak {

// The whole of `path` when it is a regular file of at most `most` bytes; at
// most `most` + 1 bytes are ever read. A directory fails as reading one does
// (EISDIR, "Is a directory"); anything else not a regular file, and a longer
// file, give a Refused status that says so ("cannot read /dev/zero: not a
// regular file", "cannot read big.sys: larger than 64 KB").
Status ReadToolInput(FileSystem& fs, const std::string& path, size_t most, std::string* contents);

// A size for a message: "64 KB", "64 MB", else "N bytes".
std::string SizeText(size_t bytes);

}  // namespace spelstak
