#include "platform/tool_input.h"

#include <cerrno>

namespace spelstak {

namespace {

constexpr size_t kKilobyte = 1024;
constexpr size_t kMegabyte = kKilobyte * kKilobyte;

}  // namespace

std::string SizeText(size_t bytes) {
  if (bytes > 0 && bytes % kMegabyte == 0) return std::to_string(bytes / kMegabyte) + " MB";
  if (bytes > 0 && bytes % kKilobyte == 0) return std::to_string(bytes / kKilobyte) + " KB";
  return std::to_string(bytes) + " bytes";
}

Status ReadToolInput(FileSystem& fs, const std::string& path, size_t most, std::string* contents) {
  switch (fs.KindOf(path)) {
    case FileKind::kNothing:  // the read says why (missing, not searchable)
    case FileKind::kRegular: break;
    case FileKind::kDirectory: return Status::Error(EISDIR, "read", path);
    case FileKind::kOther: return Status::Refused(EINVAL, "read", path, "not a regular file");
  }
  std::string text;
  // One byte past the bound tells a file of exactly `most` bytes from a longer one.
  if (Status s = fs.ReadPart(path, 0, most + 1, &text); !s.Succeeded()) return s;
  if (text.size() > most) return Status::Refused(EFBIG, "read", path, "larger than " + SizeText(most));
  *contents = std::move(text);
  return Status::Ok();
}

}  // namespace spelstak
