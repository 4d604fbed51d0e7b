// A disk that forwards every primitive call to another (the machine's disk
// or a MemDisk) and breaks the calls of one kind: such a call fails with a
// chosen errno without being made, or a test's hook runs right after each
// call that was made (a hook that ends the process is a crash there). The
// kinds are MemDisk's: "read", "create", "open", "write", "size",
// "truncate", "sync", "close", "rename", "link", "remove", "syncdir", "lock", "mkdir".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/disk.h"

namespace spelstak {

class FaultDisk : public Disk {
 public:
  explicit FaultDisk(Disk& target) : target_(target) {}

  Status ReadWhole(const std::string& path, std::string* contents) override;
  Status ReadPart(const std::string& path, uint64_t offset, size_t size, std::string* contents) override;
  Status CreateNew(const std::string& path, int* handle) override;
  Status OpenForAppend(const std::string& path, int* handle) override;
  Status Write(int handle, std::string_view data, size_t* written) override;
  Status Size(int handle, long long* size) override;
  Status Truncate(int handle, long long size) override;
  Status Sync(int handle) override;
  Status Close(int handle) override;
  Status Rename(const std::string& from, const std::string& to) override;
  Status Link(const std::string& from, const std::string& to) override;
  Status Remove(const std::string& path) override;
  Status SyncDirectory(const std::string& dir) override;
  Status TryLock(const std::string& path, std::unique_ptr<FileLock>* lock) override;
  Status LockHeld(const std::string& path, bool* held) override;
  Status MakeDirectory(const std::string& dir) override;
  bool Exists(const std::string& path) override { return target_.Exists(path); }
  bool MayWrite(const std::string& path) override { return target_.MayWrite(path); }
  void CopyPermissions(const std::string& path, int handle) override { target_.CopyPermissions(path, handle); }
  std::vector<std::string> Entries(const std::string& dir) override { return target_.Entries(dir); }
  std::string RealPath(const std::string& path) override { return target_.RealPath(path); }
  std::string UserName() override { return target_.UserName(); }
  long ProcessId() override { return target_.ProcessId(); }
  bool ProcessAlive(long pid) override { return target_.ProcessAlive(pid); }

  std::string failKind;  // calls of this kind fail with failErrno, not made
  int failErrno = 0;
  std::function<void(const std::string& kind)> afterCall;  // after each call made

 private:
  // The call of `kind` made by `make`, unless it is to fail.
  Status Call(const char* kind, const std::string& path, const std::function<Status()>& make);

  Disk& target_;
};

}  // namespace spelstak
