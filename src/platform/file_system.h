// Every data file, log and bulletin is opened through this interface, so a
// test can run on an in-memory directory or make one call fail (full disk,
// permission denied) or stop half-way (crash).
//
// Paths are relative to the door's working directory (its data directory) or
// absolute. Contents are bytes, never re-encoded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace spelstak {

// A file's new contents given piece by piece: each call sets *piece to the
// next piece (valid until the next call) and returns true, or returns false
// when every piece has been given.
using ContentPieces = std::function<bool(std::string_view* piece)>;

// What is at a path: nothing at all (not even a symbolic link), a regular
// file or a directory (either reached through symbolic links or not), or
// anything else: a device, a FIFO, a socket, a link that leads nowhere.
enum class FileKind { kNothing, kRegular, kDirectory, kOther };

// An exclusive advisory lock; released when the object is destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// A file read a part at a time from a source that can only read it whole
// (`source.ReadWhole`): the whole is read and only the part kept.
template <typename WholeSource>
Status ReadPartOfWhole(WholeSource& source, const std::string& path, uint64_t offset, size_t size,
                       std::string* contents) {
  std::string whole;
  Status s = source.ReadWhole(path, &whole);
  if (!s.Succeeded()) return s;
  *contents = offset < whole.size() ? whole.substr(static_cast<size_t>(offset), size) : std::string();
  return Status::Ok();
}

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole contents of `path`. A missing file gives a NotFound status.
  virtual Status ReadWhole(const std::string& path, std::string* contents) = 0;

  // Up to `size` bytes of `path` from byte `offset` on: fewer at the end of
  // the file, none past it; a missing file gives a NotFound status. So a
  // large file can be read a part at a time. This form reads the whole file
  // through ReadWhole and keeps the part (for fakes and wrappers, which see
  // every read there); the real file system reads only the part.
  virtual Status ReadPart(const std::string& path, uint64_t offset, size_t size, std::string* contents) {
    return ReadPartOfWhole(*this, path, offset, size, contents);
  }

  // Replaces `path` (or creates it) with `contents`: a temporary file in the
  // same directory is written and flushed to disk, then renamed over `path`.
  // On any failure the old file is left whole and the temporary is removed.
  virtual Status ReplaceAtomically(const std::string& path, const std::string& contents) = 0;

  // As ReplaceAtomically, with the contents written as `next` gives them, so
  // a large file is never held whole. This form gathers the pieces and calls
  // ReplaceAtomically, so a file system that overrides only that one (a
  // fake, a fault-injecting wrapper) sees every rewrite there.
  virtual Status ReplaceAtomicallyInPieces(const std::string& path, const ContentPieces& next) {
    std::string contents;
    std::string_view piece;
    while (next(&piece)) contents.append(piece);
    return ReplaceAtomically(path, contents);
  }

  // Appends `data` to `path`, creating it when missing; flushed before return.
  virtual Status Append(const std::string& path, const std::string& data) = 0;

  // Takes the exclusive advisory lock on the lock file `path` (created when
  // missing). While another process holds it, `keepWaiting` is called between
  // tries (it does the waiting); when it says no, the lock is given up with
  // EWOULDBLOCK. Other nodes sharing the directory see the lock; it is
  // released when *lock is destroyed. The lock excludes other processes only:
  // the door holds one lock at a time and never takes it again while holding it.
  virtual Status Lock(const std::string& path, std::unique_ptr<FileLock>* lock,
                      const std::function<bool()>& keepWaiting) = 0;

  // Whether another process holds the lock on the lock file `path` now: asked
  // without taking the lock or making the file, so asking never stands in
  // anyone's way; a missing file is a lock nobody holds.
  virtual Status LockHeld(const std::string& path, bool* held) = 0;

  // Makes the directory `dir` (its parent must exist); ok when it is there
  // already. For the door's own lock directory.
  virtual Status MakeDirectory(const std::string& dir) = 0;

  // `path` with every symbolic link on it followed (an absolute path), or as
  // given when it does not exist.
  virtual std::string RealPath(const std::string& path) = 0;

  // What is at `path`; never opens it, so a FIFO or a device is not woken.
  // A path that cannot be looked at (a directory on it may not be searched)
  // counts as nothing: opening it then gives the real reason. This form, for
  // fakes and wrappers that hold regular files only, tries a read of none of
  // its bytes: missing is nothing, anything else a regular file.
  virtual FileKind KindOf(const std::string& path) {
    std::string none;
    return ReadPart(path, 0, 0, &none).NotFound() ? FileKind::kNothing : FileKind::kRegular;
  }

  // The name under which a file the door knows by an upper-cased name is
  // opened: `asWritten` itself when it exists; otherwise the path whose every
  // component matches `asWritten` ignoring letter case; a file still to be
  // created (only its last component matches nothing) keeps its name as
  // written in the directory found; otherwise `asWritten` unchanged.
  virtual std::string ResolveName(const std::string& asWritten) = 0;

  // Whether a rewrite of `path` would be let through: the file itself, when
  // it exists, and its directory (where the temporary is made) writable. A
  // refusal is EACCES on operation "write" with the file's absolute path
  // (links followed). A file system that keeps no permissions lets every
  // rewrite be tried.
  virtual Status CanReplace(const std::string& path) {
    (void)path;
    return Status::Ok();
  }

  // The name of the user whose permissions the files are opened with ("" when
  // the file system keeps no users).
  virtual std::string UserName() { return {}; }
};

// Forwards every call to a target, so a fault-injecting fake overrides only
// the call it breaks. ReadPart and ReplaceAtomicallyInPieces are not
// forwarded: they come through this wrapper's ReadWhole and
// ReplaceAtomically, where a fake that breaks reads or rewrites sees them.
class FileSystemWrapper : public FileSystem {
 public:
  explicit FileSystemWrapper(FileSystem& target) : target_(target) {}
  Status ReadWhole(const std::string& p, std::string* c) override { return target_.ReadWhole(p, c); }
  Status ReplaceAtomically(const std::string& p, const std::string& c) override {
    return target_.ReplaceAtomically(p, c);
  }
  Status Append(const std::string& p, const std::string& d) override { return target_.Append(p, d); }
  Status Lock(const std::string& p, std::unique_ptr<FileLock>* l, const std::function<bool()>& w) override {
    return target_.Lock(p, l, w);
  }
  Status LockHeld(const std::string& p, bool* h) override { return target_.LockHeld(p, h); }
  Status MakeDirectory(const std::string& d) override { return target_.MakeDirectory(d); }
  std::string RealPath(const std::string& p) override { return target_.RealPath(p); }
  std::string ResolveName(const std::string& n) override { return target_.ResolveName(n); }
  Status CanReplace(const std::string& p) override { return target_.CanReplace(p); }
  std::string UserName() override { return target_.UserName(); }
  FileKind KindOf(const std::string& p) override { return target_.KindOf(p); }

 private:
  FileSystem& target_;
};

// The real file system of the machine.
std::unique_ptr<FileSystem> NewPosixFileSystem();

}  // namespace spelstak
