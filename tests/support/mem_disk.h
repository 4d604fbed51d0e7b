// A disk in memory for the file system's fixed order of calls: it counts
// every primitive call, can fail the Nth one (or every one from the Nth on)
// with a chosen errno, or every one on a chosen file, can stop dead at the
// Nth one as a power cut does, and then forgets what was not made durable:
// data written but not synced, and names made, renamed or removed in a
// directory that was not synced. Directories are not made: one is there while
// a file is under it. A lock leaves no lock file behind (so a test's list of
// files holds only the data files); it can be held by another node of the
// board, which does its turn under it while this node waits.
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
  Status LockHeld(const std::string& path, bool* held) override;
  // Directories are kept while a file is under them; one made empty is not.
  Status MakeDirectory(const std::string& dir) override { return Enter("mkdir", dir); }
  bool Exists(const std::string& path) override;
  bool MayWrite(const std::string& path) override { return readOnly.count(path) == 0; }
  void CopyPermissions(const std::string&, int) override {}
  std::vector<std::string> Entries(const std::string& dir) override;
  std::string RealPath(const std::string& path) override { return path; }
  std::string UserName() override { return user; }
  long ProcessId() override { return pid; }
  bool ProcessAlive(long p) override { return p == pid || alive.count(p) != 0; }

  // A file put in place as if it had been there, durable, before the test
  // (or as another node or the sysop leaves it), and one taken away so.
  void Put(const std::string& path, const std::string& contents);
  void Erase(const std::string& path);
  // The files by name as they are now, and one of them ("<missing>" when absent).
  std::map<std::string, std::string> Files() const;
  std::string File(const std::string& path) const;
  bool Has(const std::string& path) const { return names_.count(path) != 0; }

  // The power goes: names come back as last made durable unless keepNames,
  // each file's data as last synced unless keepData. Together the four
  // choices cover a rename that reached the disk before the data it names.
  void PowerLoss(bool keepNames, bool keepData);

  // Fault injection, by the count of primitive calls (the first is 1).
  long failAt = 0;          // this call fails with failErrno (0: none)
  bool failOnward = false;  // and so does every call after it
  int failErrno = EIO;
  // Every call on one of these files (or on a temporary of it) fails with its errno.
  std::map<std::string, int> failPaths;
  std::string failKind;  // when set, only calls of this kind are counted for failAt
  long cutAt = 0;        // from this call on nothing reaches the disk (a power cut)

  long calls = 0;                           // primitive calls so far (of failKind, when set)
  std::vector<std::string> log;             // "kind path" of every call, failed or not
  std::function<void(MemDisk&)> afterCall;  // after each call that changed something

  long pid = 4242;
  std::set<long> alive;                 // other processes still running
  std::set<std::string> readOnly;       // files, and directories no file may be made in, the door may not write
  std::string user = "bbs";             // the user the door runs as
  bool lockHeldElsewhere = false;       // another node holds every lock, for good
  std::set<std::string> heldElsewhere;  // the lock files another node holds, for good (beside lockHeldElsewhere's all)
  // Lock files another node holds now. A try for one is refused; meanwhile
  // that node takes its turn (what it writes under the lock; may be empty)
  // and lets go, so the next try gets it. A hold the turn sets again is for
  // a later lock of this node's.
  std::map<std::string, std::function<void()>> heldByAnotherNode;
  int lockWaits = 0;                       // tries refused for another node's hold
  int locksTaken = 0;                      // locks this node was given
  int locksHeld = 0;                       // of those, not yet released
  std::multiset<std::string> lockedPaths;  // the lock files this node holds
  // Whether another node asking now for the lock on `path` would get it.
  bool FreeForAnotherNode(const std::string& path) const { return lockedPaths.count(path) == 0; }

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
  std::string waitedFor_;  // the lock file another node has just let go of
};

}  // namespace spelstak
