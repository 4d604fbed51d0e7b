/*
 * Models a disk as two name maps over one table of inodes: names_ is what running code sees,
 * durableNames_ what a power loss falls back to, and each inode likewise holds current and synced
 * data. Sync copies one file's data across, SyncDirectory one directory's names, and PowerLoss
 * chooses between the copies. The Status calls go through Enter, which counts, logs and may refuse
 * them; those that alter names or current data then report it through Changed. Inodes are never
 * removed, so an index kept by a name or a handle stays valid.
 */
#include "support/mem_disk.h"

#include "platform/disk_file_system.h"

namespace spelstak {

namespace {
// The hold lasts as long as this object. It keeps a reference to the disk, which must therefore
// outlive it.
class MemDiskLock : public FileLock {
 public:
  MemDiskLock(MemDisk& disk, const std::string& path) : disk_(disk), at_(disk.lockedPaths.insert(path)) {
    ++disk_.locksHeld;
    ++disk_.locksTaken;
  }
  ~MemDiskLock() override {
    // Erasing by iterator drops this one hold; erasing by path would drop every hold on the same
    // path.
    disk_.lockedPaths.erase(at_);
    --disk_.locksHeld;
  }

 private:
  MemDisk& disk_;
  std::multiset<std::string>::iterator at_;
};

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Ends the climbs through parent directories in Exists and Entries.
bool IsTop(const std::string& dir) { return dir == "." || dir == "/"; }

// Whether `path` is a file that fails, or a temporary of one.
bool OnFailingFile(const std::map<std::string, int>& failPaths, const std::string& path, int* err) {
  for (const auto& [name, e] : failPaths) {
    long pid = 0;
    // IsTemporaryOf gets bare names, so the directories are compared too; otherwise a like-named
    // temporary elsewhere would fail as well.
    if (path == name || (DirectoryOf(path) == DirectoryOf(name) && IsTemporaryOf(NameOf(name), NameOf(path), &pid))) {
      *err = e;
      return true;
    }
  }
  return false;
}
}  // namespace

// The order matters: a call refused by cutAt or failPaths is logged but does not advance calls, so
// it uses up none of failAt's count.
Status MemDisk::Enter(const char* kind, const std::string& path) {
  ++allCalls_;
  log.push_back(std::string(kind) + " " + path);
  // Goes by allCalls_, which ignores failKind and is not restarted by PowerLoss. With cutAt 3 on a
  // new disk, two calls go through and the third and later ones get EIO.
  if (cutAt && allCalls_ >= cutAt) return Status::Error(EIO, kind, path);
  if (int err = 0; OnFailingFile(failPaths, path, &err)) return Status::Error(err, kind, path);
  bool counted = failKind.empty() || failKind == kind;
  if (counted) ++calls;
  // With failKind "sync" and failAt 2, the calls create, sync, write, sync fail at the fourth,
  // when calls reaches 2. Under failOnward, failing_ then stays set and later calls of every kind
  // fail, not just syncs.
  if (failing_ || (counted && failAt && calls == failAt)) {
    failing_ = failOnward;
    return Status::Error(failErrno, kind, path);
  }
  return Status::Ok();
}

void MemDisk::Changed() {
  if (afterCall) afterCall(*this);
}

// Gives the path the handle was opened under; a later Rename does not update it, so the log and
// failPaths go by the old name. An unknown handle gives an empty path.
std::string MemDisk::PathOf(int handle) const {
  auto it = handlePaths_.find(handle);
  return it == handlePaths_.end() ? std::string() : it->second;
}

Status MemDisk::ReadWhole(const std::string& path, std::string* contents) {
  if (Status s = Enter("read", path); !s.Succeeded()) return s;
  auto it = names_.find(path);
  if (it == names_.end()) return Status::Error(ENOENT, "open", path);
  *contents = inodes_[it->second].data;
  return Status::Ok();
}

Status MemDisk::CreateNew(const std::string& path, int* handle) {
  if (Status s = Enter("create", path); !s.Succeeded()) return s;
  if (names_.count(path)) return Status::Error(EEXIST, "open", path);
  if (readOnly.count(DirectoryOf(path))) return Status::Error(EACCES, "open", path);
  inodes_.push_back({});
  // Entered in names_ only, so a power loss forgets the file unless its directory is synced first.
  names_[path] = inodes_.size() - 1;
  *handle = nextHandle_++;
  handles_[*handle] = inodes_.size() - 1;
  handlePaths_[*handle] = path;
  Changed();
  return Status::Ok();
}

Status MemDisk::OpenForAppend(const std::string& path, int* handle) {
  if (Status s = Enter("open", path); !s.Succeeded()) return s;
  if (!names_.count(path)) {
    inodes_.push_back({});
    names_[path] = inodes_.size() - 1;
    Changed();
  }
  *handle = nextHandle_++;
  handles_[*handle] = names_[path];
  handlePaths_[*handle] = path;
  return Status::Ok();
}

Status MemDisk::Write(int handle, std::string_view data, size_t* written) {
  *written = 0;
  if (Status s = Enter("write", PathOf(handle)); !s.Succeeded()) return s;
  auto it = handles_.find(handle);
  if (it == handles_.end()) return Status::Error(EBADF, "write");
  // Data is added at the end whichever call opened the handle, and taken whole: there are no short
  // writes.
  inodes_[it->second].data += data;
  *written = data.size();
  Changed();
  return Status::Ok();
}

Status MemDisk::Size(int handle, long long* size) {
  if (Status s = Enter("size", PathOf(handle)); !s.Succeeded()) return s;
  auto it = handles_.find(handle);
  if (it == handles_.end()) return Status::Error(EBADF, "stat");
  *size = static_cast<long long>(inodes_[it->second].data.size());
  return Status::Ok();
}

Status MemDisk::Truncate(int handle, long long size) {
  if (Status s = Enter("truncate", PathOf(handle)); !s.Succeeded()) return s;
  auto it = handles_.find(handle);
  if (it == handles_.end()) return Status::Error(EBADF, "truncate");
  inodes_[it->second].data.resize(static_cast<size_t>(size));
  Changed();
  return Status::Ok();
}

Status MemDisk::Sync(int handle) {
  if (Status s = Enter("sync", PathOf(handle)); !s.Succeeded()) return s;
  auto it = handles_.find(handle);
  if (it == handles_.end()) return Status::Error(EBADF, "fsync");
  inodes_[it->second].durable = inodes_[it->second].data;
  return Status::Ok();
}

Status MemDisk::Close(int handle) {
  // The path is looked up before the handle's entries go, or the log would lose the file's name.
  Status s = Enter("close", PathOf(handle));
  handles_.erase(handle);  // a failed close still gives the descriptor back
  handlePaths_.erase(handle);
  return s;
}

Status MemDisk::Rename(const std::string& from, const std::string& to) {
  if (Status s = Enter("rename", to); !s.Succeeded()) return s;
  auto it = names_.find(from);
  if (it == names_.end()) return Status::Error(ENOENT, "rename", to);
  // Copied out because the erase invalidates the iterator. Erasing before assigning also keeps the
  // file when `from` and `to` are the same.
  size_t inode = it->second;
  names_.erase(it);
  names_[to] = inode;
  Changed();
  return Status::Ok();
}

Status MemDisk::Link(const std::string& from, const std::string& to) {
  if (Status s = Enter("link", to); !s.Succeeded()) return s;
  auto it = names_.find(from);
  if (it == names_.end()) return Status::Error(ENOENT, "link", to);
  if (names_.count(to)) return Status::Error(EEXIST, "link", to);
  // Both names now share one inode, so a write or sync through either shows under both.
  names_[to] = it->second;
  Changed();
  return Status::Ok();
}

Status MemDisk::Remove(const std::string& path) {
  if (Status s = Enter("remove", path); !s.Succeeded()) return s;
  // Only the name goes: open handles still reach the inode, and the durable name stays until
  // SyncDirectory.
  if (!names_.erase(path)) return Status::Error(ENOENT, "unlink", path);
  Changed();
  return Status::Ok();
}

Status MemDisk::SyncDirectory(const std::string& dir) {
  if (Status s = Enter("syncdir", dir); !s.Succeeded()) return s;
  // Old durable names are dropped first so that removals become durable too. After "d/a" is
  // renamed to "d/b", merging alone would leave both.
  for (auto it = durableNames_.begin(); it != durableNames_.end();)
    it = DirectoryOf(it->first) == dir ? durableNames_.erase(it) : std::next(it);
  for (const auto& [name, inode] : names_)
    if (DirectoryOf(name) == dir) durableNames_[name] = inode;
  return Status::Ok();
}

// Reports other nodes' holds only, not this node's own, and does not set off the other node's
// turn.
Status MemDisk::LockHeld(const std::string& path, bool* held) {
  *held = false;
  if (Status s = Enter("lock", path); !s.Succeeded()) return s;
  *held = lockHeldElsewhere || heldElsewhere.count(path) > 0 || heldByAnotherNode.count(path) > 0;
  return Status::Ok();
}

Status MemDisk::TryLock(const std::string& path, std::unique_ptr<FileLock>* lock) {
  if (Status s = Enter("lock", path); !s.Succeeded()) return s;
  if (lockHeldElsewhere || heldElsewhere.count(path)) return Status::Error(EWOULDBLOCK, "lock", path);
  auto other = heldByAnotherNode.find(path);
  // The first try on a held path runs the turn and is refused. The second gets the lock even if
  // the turn set the hold again, because waitedFor_ matches; the grant clears it, so that new hold
  // refuses the next lock.
  if (other != heldByAnotherNode.end() && waitedFor_ != path) {
    std::function<void()> turn = std::move(other->second);
    // Erased before the turn runs, or a hold the turn sets again on this path would be lost.
    heldByAnotherNode.erase(other);
    ++lockWaits;
    waitedFor_ = path;
    if (turn) turn();
    return Status::Error(EWOULDBLOCK, "lock", path);
  }
  waitedFor_.clear();
  *lock = std::make_unique<MemDiskLock>(*this, path);
  return Status::Ok();
}

bool MemDisk::Exists(const std::string& path) {
  if (names_.count(path)) return true;
  // A directory exists through the files below it: "a/b/c" makes both "a/b" and "a" exist.
  for (const auto& [name, inode] : names_)
    for (std::string dir = DirectoryOf(name); !IsTop(dir); dir = DirectoryOf(dir))
      if (dir == path) return true;
  return IsTop(path);
}

// The files in `dir`, and the directories a file under it makes.
std::vector<std::string> MemDisk::Entries(const std::string& dir) {
  std::set<std::string> entries;
  for (const auto& [name, inode] : names_) {
    // For dir "a", the name "a/b/c" climbs to "a/b", whose parent matches, and yields "b". The set
    // folds repeats from other files under it.
    for (std::string at = name; !IsTop(at); at = DirectoryOf(at))
      if (DirectoryOf(at) == dir) entries.insert(NameOf(at));
  }
  return {entries.begin(), entries.end()};
}

// Bypasses Enter and Changed, so it is not counted, failed or hooked. A new inode is made, so
// handles open on a replaced file keep the old contents.
void MemDisk::Put(const std::string& path, const std::string& contents) {
  inodes_.push_back({contents, contents});
  names_[path] = durableNames_[path] = inodes_.size() - 1;
}

void MemDisk::Erase(const std::string& path) {
  names_.erase(path);
  durableNames_.erase(path);
}

std::map<std::string, std::string> MemDisk::Files() const {
  std::map<std::string, std::string> files;
  for (const auto& [name, inode] : names_) files[name] = inodes_[inode].data;
  return files;
}

std::string MemDisk::File(const std::string& path) const {
  auto it = names_.find(path);
  return it == names_.end() ? "<missing>" : inodes_[it->second].data;
}

// With keepNames but not keepData, a file renamed into place before its data was synced comes back
// under the new name with older or empty contents.
void MemDisk::PowerLoss(bool keepNames, bool keepData) {
  if (!keepNames) names_ = durableNames_;
  durableNames_ = names_;
  for (Inode& inode : inodes_) {
    if (!keepData) inode.data = inode.durable;
    inode.durable = inode.data;
  }
  handles_.clear();
  handlePaths_.clear();
  // Faults by count are lifted so that recovery code can run; failPaths, the counts, the log and
  // the locks stay.
  failing_ = false;
  failAt = cutAt = 0;
}

}  // namespace spelstak
