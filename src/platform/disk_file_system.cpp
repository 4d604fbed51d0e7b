// Whole reads, rewrites through a synced temporary, durable appends, the lock
// wait and case-insensitive names, over a disk's primitive calls.
#include "platform/disk_file_system.h"

#include <cerrno>
#include <utility>

namespace spelstak {

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

std::string FileNameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AllDigits(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// `contents` as the one piece of a file's new contents.
ContentPieces WholeText(const std::string& contents) {
  return [&contents, given = false](std::string_view* piece) mutable {
    *piece = contents;
    return !std::exchange(given, true);
  };
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string TemporaryName(const std::string& path, long pid, int attempt) {
  return path + ".tmp" + std::to_string(pid) + (attempt ? "-" + std::to_string(attempt) : "");
}

bool IsTemporaryOf(const std::string& fileName, const std::string& entry, long* pid) {
  const std::string prefix = fileName + ".tmp";
  if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) return false;
  std::string rest = entry.substr(prefix.size());
  size_t dash = rest.find('-');
  std::string id = rest.substr(0, dash);
  if (!AllDigits(id) || (dash != std::string::npos && !AllDigits(rest.substr(dash + 1)))) return false;
  *pid = std::stol(id);
  return true;
}

Status DiskFileSystem::ReadWhole(const std::string& path, std::string* contents) {
  return disk_.ReadWhole(path, contents);
}

Status DiskFileSystem::ReadPart(const std::string& path, uint64_t offset, size_t size, std::string* contents) {
  return disk_.ReadPart(path, offset, size, contents);
}

// A rewrite or an append killed half-way leaves its temporary behind; one
// whose process is gone is removed before this process makes its own.
void DiskFileSystem::RemoveStaleTemporaries(const std::string& path) {
  const std::string dir = DirectoryOf(path);
  const std::string name = FileNameOf(path);
  const std::string prefix = path.find('/') == std::string::npos ? "" : dir + "/";
  const long self = disk_.ProcessId();
  for (const std::string& entry : disk_.Entries(dir)) {
    long pid = 0;
    if (IsTemporaryOf(name, entry, &pid) && pid != self && !disk_.ProcessAlive(pid)) (void)disk_.Remove(prefix + entry);
  }
}

// Writes the pieces `next` gives to a new temporary beside `path` and makes
// it durable; on failure nothing is left behind.
Status DiskFileSystem::WriteTemporary(const std::string& path, const ContentPieces& next, std::string* temp) {
  int handle = -1;
  // A name left behind by a process that had the same id is tried past.
  for (int attempt = 0; handle < 0; ++attempt) {
    *temp = TemporaryName(path, disk_.ProcessId(), attempt);
    Status s = disk_.CreateNew(*temp, &handle);
    if (!s.Succeeded() && (s.err != EEXIST || attempt >= 100)) return s;
  }
  // The new file keeps the old one's permissions.
  disk_.CopyPermissions(path, handle);
  auto fail = [&](Status s) {
    if (handle >= 0) (void)disk_.Close(handle);
    (void)disk_.Remove(*temp);
    return s;
  };
  size_t written = 0;
  for (std::string_view piece; next(&piece);) {
    if (Status s = disk_.Write(handle, piece, &written); !s.Succeeded()) return fail(s);
  }
  Status synced = disk_.Sync(handle);
  Status closed = disk_.Close(handle);
  handle = -1;
  if (!synced.Succeeded()) return fail(synced);
  if (!closed.Succeeded()) return fail(closed);
  return Status::Ok();
}

Status DiskFileSystem::ReplaceAtomically(const std::string& path, const std::string& contents) {
  return ReplaceAtomicallyInPieces(path, WholeText(contents));
}

Status DiskFileSystem::ReplaceAtomicallyInPieces(const std::string& path, const ContentPieces& next) {
  // A symbolic link (a ledger shared between boards) keeps pointing at the
  // file it names: that file is the one replaced.
  const std::string target = disk_.RealPath(path);
  // A file the door may not write (a sysop's read-only words file) is
  // refused as opening it for output would be, not replaced by the rename.
  if (!disk_.MayWrite(target)) return Status::Error(EACCES, "open", path);
  RemoveStaleTemporaries(target);
  std::string temp;
  if (Status s = WriteTemporary(target, next, &temp); !s.Succeeded()) return s;
  if (Status s = disk_.Rename(temp, target); !s.Succeeded()) {
    (void)disk_.Remove(temp);
    return Status::Error(s.err, "rename", path);
  }
  return SyncDirectoryOf(target);
}

// The checks a rewrite makes before and as it writes: the file itself
// (MayWrite, as above) and the directory its temporary is created in.
Status DiskFileSystem::CanReplace(const std::string& path) {
  const std::string target = disk_.RealPath(path);
  const std::string dir = disk_.RealPath(DirectoryOf(target));
  if (disk_.MayWrite(target) && disk_.MayWrite(dir)) return Status::Ok();
  const std::string name = FileNameOf(target);
  std::string absolute = target;
  if (target.empty() || target[0] != '/') absolute = dir == "." ? name : dir == "/" ? "/" + name : dir + "/" + name;
  return Status::Error(EACCES, "write", absolute);
}

// Makes the new name of `path` durable. A file system that cannot sync a
// directory at all (it refuses with EINVAL) is not a failed write; any other
// failure is, though the new file is already in place.
Status DiskFileSystem::SyncDirectoryOf(const std::string& path) {
  Status s = disk_.SyncDirectory(DirectoryOf(path));
  return s.err == EINVAL || s.err == ENOTSUP ? Status::Ok() : s;
}

Status DiskFileSystem::Append(const std::string& path, const std::string& data) {
  const std::string target = disk_.RealPath(path);
  RemoveStaleTemporaries(target);
  if (disk_.Exists(target)) return AppendToExisting(target, data);
  // A new file appears with its first data whole: a synced temporary gets
  // the file's name by a link, which fails if another process made the file
  // meanwhile (then this data is appended to that one).
  std::string temp;
  if (Status s = WriteTemporary(target, WholeText(data), &temp); !s.Succeeded()) return s;
  Status linked = disk_.Link(temp, target);
  (void)disk_.Remove(temp);
  if (!linked.Succeeded()) return AppendToExisting(target, data);
  return SyncDirectoryOf(target);
}

Status DiskFileSystem::AppendToExisting(const std::string& path, const std::string& data) {
  int handle = -1;
  if (Status s = disk_.OpenForAppend(path, &handle); !s.Succeeded()) return s;
  long long before = 0;
  if (Status s = disk_.Size(handle, &before); !s.Succeeded()) {
    (void)disk_.Close(handle);
    return s;
  }
  size_t written = 0;
  Status s = disk_.Write(handle, data, &written);
  if (!s.Succeeded()) {
    // A full disk can take part of the line: take it back, so the next
    // append starts a line of its own instead of running into a torn one.
    // Only when the file is just as this write left it: never cut another
    // process's append.
    long long after = 0;
    if (written > 0 && disk_.Size(handle, &after).Succeeded() && after == before + static_cast<long long>(written))
      (void)disk_.Truncate(handle, before);
    (void)disk_.Close(handle);
    return s;
  }
  Status synced = disk_.Sync(handle);
  Status closed = disk_.Close(handle);
  return synced.Succeeded() ? closed : synced;
}

Status DiskFileSystem::Lock(const std::string& path, std::unique_ptr<FileLock>* lock,
                            const std::function<bool()>& keepWaiting) {
  for (;;) {
    Status s = disk_.TryLock(path, lock);
    if (s.err != EWOULDBLOCK && s.err != EAGAIN) return s;
    if (!keepWaiting()) return Status::Error(EWOULDBLOCK, "lock", path);
  }
}

// The entry of directory `dir` whose name equals `name` ignoring ASCII letter
// case; the first in byte order when several do, "" when none.
std::string DiskFileSystem::MatchInDirectory(const std::string& dir, const std::string& name) {
  std::string best;
  for (const std::string& entry : disk_.Entries(dir))
    if (EqualIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
  return best;
}

std::string DiskFileSystem::ResolveName(const std::string& asWritten) {
  if (asWritten.empty() || disk_.Exists(asWritten)) return asWritten;
  bool absolute = asWritten[0] == '/';
  std::string resolved = absolute ? "/" : "";
  size_t pos = 0;
  while (pos <= asWritten.size()) {
    size_t slash = asWritten.find('/', pos);
    if (slash == std::string::npos) slash = asWritten.size();
    std::string part = asWritten.substr(pos, slash - pos);
    pos = slash + 1;
    if (part.empty()) continue;
    std::string dir = resolved.empty() ? "." : resolved;
    std::string prefix = resolved.empty() || resolved.back() == '/' ? resolved : resolved + "/";
    if (part != "." && part != ".." && !disk_.Exists(prefix + part)) {
      std::string match = MatchInDirectory(dir, part);
      // A file still to be created keeps its own name as written, in the
      // directory found for it.
      if (match.empty() && pos <= asWritten.size()) return asWritten;
      if (!match.empty()) part = match;
    }
    resolved = prefix + part;
  }
  return resolved.empty() ? asWritten : resolved;
}

}  // namespace spelstak
