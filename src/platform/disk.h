// The primitive calls of a disk (create, write, sync, rename, directory
// sync, lock, ...) out of which the file system's whole reads, rewrites and
// appends are made (platform/disk_file_system.h). The machine's disk does
// them with POSIX calls; a test's disk keeps them in memory, can fail any one
// of them and can forget what was not made durable, as a power loss does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/status.h"

namespace spelstak {

class Disk {
 public:
  virtual ~Disk() = default;

  virtual Status ReadWhole(const std::string& path, std::string* contents) = 0;
  // Up to `size` bytes from byte `offset` on (fewer at the end, none past it).
  // This form reads the whole file and keeps the part; the machine's disk
  // reads only the part.
  virtual Status ReadPart(const std::string& path, uint64_t offset, size_t size, std::string* contents) {
    return ReadPartOfWhole(*this, path, offset, size, contents);
  }
  // A new file for writing; EEXIST when the name is taken.
  virtual Status CreateNew(const std::string& path, int* handle) = 0;
  // An existing or new file, every write landing at its end.
  virtual Status OpenForAppend(const std::string& path, int* handle) = 0;
  // All of `data`, or the error with *written the part that went out first.
  virtual Status Write(int handle, std::string_view data, size_t* written) = 0;
  virtual Status Size(int handle, long long* size) = 0;
  virtual Status Truncate(int handle, long long size) = 0;
  // The file's data made durable.
  virtual Status Sync(int handle) = 0;
  virtual Status Close(int handle) = 0;
  virtual Status Rename(const std::string& from, const std::string& to) = 0;
  // A second name for a file; EEXIST when `to` is taken.
  virtual Status Link(const std::string& from, const std::string& to) = 0;
  virtual Status Remove(const std::string& path) = 0;
  // The names made, renamed or removed in `dir` made durable.
  virtual Status SyncDirectory(const std::string& dir) = 0;
  // The exclusive lock on a lock file; EWOULDBLOCK while another process holds it.
  virtual Status TryLock(const std::string& path, std::unique_ptr<FileLock>* lock) = 0;
  // Whether another process holds the lock on `path` now, asked without
  // taking it or making the file (a missing file is a lock nobody holds).
  virtual Status LockHeld(const std::string& path, bool* held) = 0;
  // A new directory; ok when it is there already.
  virtual Status MakeDirectory(const std::string& dir) = 0;

  virtual bool Exists(const std::string& path) = 0;
  // What is at `path` (platform/file_system.h); this form, for a disk of
  // regular files only, asks Exists.
  virtual FileKind KindOf(const std::string& path) { return Exists(path) ? FileKind::kRegular : FileKind::kNothing; }
  // False only when the file is there and may not be written.
  virtual bool MayWrite(const std::string& path) = 0;
  // Gives the file behind `handle` the permissions of `path`, when it exists
  // (the machine's disk, run as root, its owner and group too).
  virtual void CopyPermissions(const std::string& path, int handle) = 0;
  virtual std::vector<std::string> Entries(const std::string& dir) = 0;
  // The path with every symbolic link followed; as given when it is missing.
  virtual std::string RealPath(const std::string& path) = 0;
  // The name of the user the process runs as (its number when it has none).
  virtual std::string UserName() = 0;
  virtual long ProcessId() = 0;
  virtual bool ProcessAlive(long pid) = 0;
};

// The machine's disk, over POSIX calls. Run as root, it gives each file,
// lock file and directory it makes to the owner and group of the directory
// it is made in, so the board's user can still open and replace it.
std::unique_ptr<Disk> NewPosixDisk();

}  // namespace spelstak
