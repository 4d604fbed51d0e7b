#include "door/data_files.h"

#include "door/door_error.h"

namespace spelstak {

std::string ReadDataFile(Call& call, const std::string& name) {
  std::string contents;
  RaiseIfFailed(call.platform.fs.ReadWhole(name, &contents));
  return contents;
}

std::string ReadDataFileIfAny(Call& call, const std::string& name, bool* exists) {
  std::string contents;
  Status s = call.platform.fs.ReadWhole(name, &contents);
  *exists = !s.NotFound();
  if (s.NotFound()) return {};
  RaiseIfFailed(s);
  return contents;
}

void ReplaceDataFile(Call& call, const std::string& name, const std::string& contents) {
  RaiseIfFailed(call.platform.fs.ReplaceAtomically(name, contents));
}

void AppendDataFile(Call& call, const std::string& name, const std::string& data) {
  RaiseIfFailed(call.platform.fs.Append(name, data));
}

std::unique_ptr<FileLock> LockDataDirectory(Call& call) {
  std::unique_ptr<FileLock> lock;
  RaiseIfFailed(call.platform.fs.Lock(kLockFileName, &lock));
  return lock;
}

}  // namespace spelstak
