// A disk in memory for the file system's fixed order of calls: it counts
// every primitive call, can fail the Nth one (or every one from the Nth on)
// with a chosen errno, can stop dead at the Nth one as a power cut does, and
// then forgets what was not made durable: data written but not synced, and
// names made, renamed or removed in a directory that was not synced.
#pragma once

#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/disk.h"

namespace spelstak {

class MemDisk : public Disk {
 public:
  Status ReadWhole(const std::string& path, std::string* contents) override;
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
  // Directories are not kept: every path names a file.
  Status MakeDirectory(const std::string& dir) override { return Enter("mkdir", dir); }
  bool Exists(const std::string& path) override { return names_.count(path) != 0; }
  bool MayWrite(const std::string& path) override { return readOnly.count(path) == 0; }
  void CopyPermissions(const std::string&, int) override {}
  std::vector<std::string> Entries(const std::string& dir) override;
  std::string RealPath(const std::string& path) override { return path; }
  long ProcessId() override { return pid; }
  bool ProcessAlive(long p) override { return p == pid || alive.count(p) != 0; }

  // A file put in place as if it had been there, durable, before the test.
  void Put(const std::string& path, const std::string& contents);
  // The files by name as they are now, and one of them ("<missing>" when absent).
  std::map<std::string, std::string> Files() const;
  std::string File(const std::string& path) const;

  // The power goes: names come back as last made durable unless keepNames,
  // each file's data as last synced unless keepData. Together the four
  // choices cover a rename that reached the disk before the data it names.
  void PowerLoss(bool keepNames, bool keepData);

  // Fault injection, by the count of primitive calls (the first is 1).
  long failAt = 0;          // this call fails with failErrno (0: none)
  bool failOnward = false;  // and so does every call after it
  int failErrno = EIO;
  std::string failKind;  // when set, only calls of this kind are counted for failAt
  long cutAt = 0;        // from this call on nothing reaches the disk (a power cut)

  long calls = 0;                           // primitive calls so far (of failKind, when set)
  std::vector<std::string> log;             // "kind path" of every call, failed or not
  std::function<void(MemDisk&)> afterCall;  // after each call that changed something

  long pid = 4242;
  std::set<long> alive;            // other processes still running
  std::set<std::string> readOnly;  // files the door may not write
  bool lockHeldElsewhere = false;  // another node holds every lock
  int locksHeld = 0;
  // The lock files another node holds (beside lockHeldElsewhere's all).
  std::set<std::string> heldElsewhere;

 private:
  struct Inode {
    std::string data;
    std::string durable;
  };
  // Counts the call; a non-ok status when it is to fail or the disk is gone.
  Status Enter(const char* kind, const std::string& path);
  void Changed();
  std::string PathOf(int handle) const;

  std::vector<Inode> inodes_;
  std::map<std::string, size_t> names_;         // name -> inode, as now
  std::map<std::string, size_t> durableNames_;  // as a power loss would find them
  std::map<int, size_t> handles_;
  std::map<int, std::string> handlePaths_;
  int nextHandle_ = 3;
  long allCalls_ = 0;
  bool failing_ = false;
};

}  // namespace spelstak
