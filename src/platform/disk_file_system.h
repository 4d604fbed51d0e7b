// The file system the door uses, made of a disk's primitive calls in one
// fixed order: a rewrite writes a temporary beside the file, syncs it, renames
// it over the file and syncs the directory; an append to an existing file
// writes and syncs, and a new file appears whole by a link of a synced
// temporary. The same order runs on the machine's disk and on a test's.
#pragma once

#include "platform/disk.h"
#include "platform/file_system.h"

namespace spelstak {

class DiskFileSystem : public FileSystem {
 public:
  explicit DiskFileSystem(Disk& disk) : disk_(disk) {}

  Status ReadWhole(const std::string& path, std::string* contents) override;
  Status ReadPart(const std::string& path, uint64_t offset, size_t size, std::string* contents) override;
  Status ReplaceAtomically(const std::string& path, const std::string& contents) override;
  Status ReplaceAtomicallyInPieces(const std::string& path, const ContentPieces& next) override;
  Status Append(const std::string& path, const std::string& data) override;
  Status Lock(const std::string& path, std::unique_ptr<FileLock>* lock,
              const std::function<bool()>& keepWaiting) override;
  Status LockHeld(const std::string& path, bool* held) override { return disk_.LockHeld(path, held); }
  Status MakeDirectory(const std::string& dir) override { return disk_.MakeDirectory(dir); }
  std::string RealPath(const std::string& path) override { return disk_.RealPath(path); }
  FileKind KindOf(const std::string& path) override { return disk_.KindOf(path); }
  std::string ResolveName(const std::string& asWritten) override;
  Status CanReplace(const std::string& path) override;
  std::string UserName() override { return disk_.UserName(); }

 private:
  Status WriteTemporary(const std::string& path, const ContentPieces& next, std::string* temp);
  void RemoveStaleTemporaries(const std::string& path);
  Status SyncDirectoryOf(const std::string& path);
  Status AppendToExisting(const std::string& path, const std::string& data);
  std::string MatchInDirectory(const std::string& dir, const std::string& name);

  Disk& disk_;
};

// The directory part of `path` ("." for a bare name).
std::string DirectoryOf(const std::string& path);

// The temporary of a rewrite of `path` by process `pid`, and whether `entry`
// of the same directory is one (its process id in *pid).
std::string TemporaryName(const std::string& path, long pid, int attempt);
bool IsTemporaryOf(const std::string& fileName, const std::string& entry, long* pid);

}  // namespace spelstak
