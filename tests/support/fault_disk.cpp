/*
 * Passes each Status-returning primitive as a lambda to Call, which decides by the kind string
 * whether the lambda runs at all. The path given to Call only labels an injected error; calls on a
 * handle have none and pass an empty one. failKind, failErrno and afterCall are read afresh at
 * each call, so a test may change them between calls.
 */
#include "support/fault_disk.h"

namespace spelstak {

Status FaultDisk::Call(const char* kind, const std::string& path, const std::function<Status()>& make) {
  // An empty failKind equals none of the kinds passed here, so nothing is broken by default.
  if (failKind == kind) return Status::Error(failErrno, kind, path);
  Status s = make();
  // The hook also runs when the target itself returned an error; the status is already taken, so
  // the hook cannot alter it.
  if (afterCall) afterCall(kind);
  return s;
}

Status FaultDisk::ReadWhole(const std::string& path, std::string* contents) {
  return Call("read", path, [&] { return target_.ReadWhole(path, contents); });
}

Status FaultDisk::ReadPart(const std::string& path, uint64_t offset, size_t size, std::string* contents) {
  return Call("read", path, [&] { return target_.ReadPart(path, offset, size, contents); });
}

Status FaultDisk::CreateNew(const std::string& path, int* handle) {
  return Call("create", path, [&] { return target_.CreateNew(path, handle); });
}

Status FaultDisk::OpenForAppend(const std::string& path, int* handle) {
  return Call("open", path, [&] { return target_.OpenForAppend(path, handle); });
}

Status FaultDisk::Write(int handle, std::string_view data, size_t* written) {
  *written = 0;
  // When the call is to fail the lambda is skipped, and the zero set above is what the caller
  // finds.
  return Call("write", "", [&] { return target_.Write(handle, data, written); });
}

Status FaultDisk::Size(int handle, long long* size) {
  return Call("size", "", [&] { return target_.Size(handle, size); });
}

Status FaultDisk::Truncate(int handle, long long size) {
  return Call("truncate", "", [&] { return target_.Truncate(handle, size); });
}

Status FaultDisk::Sync(int handle) {
  return Call("sync", "", [&] { return target_.Sync(handle); });
}

Status FaultDisk::Close(int handle) {
  // A close that fails still gives the handle back, as close(2) does.
  if (failKind == "close") {
    (void)target_.Close(handle);
    // Call would have returned without running the lambda, leaving the handle open in the target,
    // hence this separate branch.
    return Status::Error(failErrno, "close");
  }
  return Call("close", "", [&] { return target_.Close(handle); });
}

Status FaultDisk::Rename(const std::string& from, const std::string& to) {
  // An injected error names the destination, as MemDisk's own rename errors do.
  return Call("rename", to, [&] { return target_.Rename(from, to); });
}

Status FaultDisk::Link(const std::string& from, const std::string& to) {
  return Call("link", to, [&] { return target_.Link(from, to); });
}

Status FaultDisk::Remove(const std::string& path) {
  return Call("remove", path, [&] { return target_.Remove(path); });
}

Status FaultDisk::SyncDirectory(const std::string& dir) {
  return Call("syncdir", dir, [&] { return target_.SyncDirectory(dir); });
}

Status FaultDisk::MakeDirectory(const std::string& dir) {
  return Call("mkdir", dir, [&] { return target_.MakeDirectory(dir); });
}

Status FaultDisk::LockHeld(const std::string& path, bool* held) {
  // Shares its kind with TryLock, so failing "lock" breaks both asking and taking.
  return Call("lock", path, [&] { return target_.LockHeld(path, held); });
}

Status FaultDisk::TryLock(const std::string& path, std::unique_ptr<FileLock>* lock) {
  return Call("lock", path, [&] { return target_.TryLock(path, lock); });
}

}  // namespace spelstak
