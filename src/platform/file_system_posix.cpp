// The machine's file system over POSIX calls: whole reads, rewrites by a
// synced temporary renamed over the old file, synced appends, fcntl locks on
// a dedicated lock file, and names matched ignoring letter case.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file_system.h"

namespace spelstak {
namespace {

// Holds the descriptor of a lock file with an fcntl write lock on it. Closing
// the descriptor releases the lock. fcntl locks belong to the process, so two
// locks on one file taken by the same process do not exclude each other: the
// door takes its data directory lock once at a time and never nests it.
class PosixLock : public FileLock {
 public:
  explicit PosixLock(int fd) : fd_(fd) {}
  ~PosixLock() override { ::close(fd_); }

 private:
  int fd_;
};

// Writes all of `data`; *written (when given) is how much went out, all or
// the part before a failure.
Status WriteAll(int fd, const std::string& data, const std::string& path, size_t* written = nullptr) {
  size_t done = 0;
  Status result = Status::Ok();
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      result = Status::Error(errno, "write", path);
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (written) *written = done;
  return result;
}

Status SyncAndClose(int fd, const std::string& path) {
  int syncErr = ::fsync(fd) == 0 ? 0 : errno;
  int closeErr = ::close(fd) == 0 ? 0 : errno;
  if (syncErr) return Status::Error(syncErr, "fsync", path);
  if (closeErr) return Status::Error(closeErr, "close", path);
  return Status::Ok();
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

bool PathExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The entry of directory `dir` whose name equals `name` ignoring ASCII letter
// case; the first in byte order when several do, "" when none.
std::string MatchInDirectory(const std::string& dir, const std::string& name) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return {};
  std::string best;
  while (dirent* e = ::readdir(d)) {
    std::string entry = e->d_name;
    if (EqualIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  ::closedir(d);
  return best;
}

class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(RewriteStepHook hook) : hook_(std::move(hook)) {}

  Status ReadWhole(const std::string& path, std::string* contents) override {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Status::Error(errno, "open", path);
    std::string data;
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0) {
        if (errno == EINTR) continue;
        int err = errno;
        ::close(fd);
        return Status::Error(err, "read", path);
      }
      if (n == 0) break;
      data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    *contents = std::move(data);
    return Status::Ok();
  }

  Status ReplaceAtomically(const std::string& path, const std::string& contents) override {
    // A file the door may not write (a sysop's read-only words file) is
    // refused as opening it for output would be, not replaced by the rename.
    if (::access(path.c_str(), W_OK) != 0 && errno == EACCES) return Status::Error(EACCES, "open", path);
    std::string temp;
    int fd = -1;
    // The temporary's name is unique to this process; a name left behind by
    // a crashed process that had the same id is tried past.
    for (int attempt = 0; fd < 0; ++attempt) {
      temp = path + ".tmp" + std::to_string(::getpid()) + (attempt ? "-" + std::to_string(attempt) : "");
      fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && (errno != EEXIST || attempt >= 100)) return Status::Error(errno, "open", temp);
    }
    // The new file keeps the old one's permissions.
    struct stat old;
    if (::stat(path.c_str(), &old) == 0) (void)::fchmod(fd, old.st_mode & 07777);

    auto fail = [&](Status s) {
      if (fd >= 0) ::close(fd);
      ::unlink(temp.c_str());
      return s;
    };
    if (Status s = Step("open", temp); !s.ok()) return fail(s);
    if (Status s = WriteAll(fd, contents, temp); !s.ok()) return fail(s);
    if (Status s = Step("write", temp); !s.ok()) return fail(s);
    Status synced = SyncAndClose(fd, temp);
    fd = -1;
    if (!synced.ok()) return fail(synced);
    if (Status s = Step("sync", temp); !s.ok()) return fail(s);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(Status::Error(errno, "rename", path));
    // The rename is done: the new file is in place whatever follows, so a
    // failure to sync the directory (some file systems refuse it) is not
    // reported as a failed rewrite.
    (void)Step("rename", path);
    int dirFd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
      (void)::fsync(dirFd);
      ::close(dirFd);
    }
    return Status::Ok();
  }

  Status Append(const std::string& path, const std::string& data) override {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return Status::Error(errno, "open", path);
    struct stat before;
    bool sized = ::fstat(fd, &before) == 0;
    size_t written = 0;
    Status s = WriteAll(fd, data, path, &written);
    if (!s.ok()) {
      // A full disk can take part of the line: take it back, so the next
      // append starts a line of its own instead of running into a torn one.
      // Only when the file is just as this write left it: never cut another
      // process's append.
      struct stat after;
      if (sized && written > 0 && ::fstat(fd, &after) == 0 &&
          after.st_size == before.st_size + static_cast<off_t>(written))
        (void)::ftruncate(fd, before.st_size);
      ::close(fd);
      return s;
    }
    return SyncAndClose(fd, path);
  }

  Status Lock(const std::string& path, std::unique_ptr<FileLock>* lock) override {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return Status::Error(errno, "open", path);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;  // the whole file
    while (::fcntl(fd, F_SETLKW, &fl) != 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return Status::Error(err, "lock", path);
    }
    *lock = std::make_unique<PosixLock>(fd);
    return Status::Ok();
  }

  std::string ResolveName(const std::string& asWritten) override {
    if (asWritten.empty() || PathExists(asWritten)) return asWritten;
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
      if (part != "." && part != ".." && !PathExists(prefix + part)) {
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

 private:
  Status Step(const char* step, const std::string& path) {
    if (!hook_) return Status::Ok();
    int err = hook_(step);
    return err ? Status::Error(err, step, path) : Status::Ok();
  }

  RewriteStepHook hook_;
};

}  // namespace

std::unique_ptr<FileSystem> NewPosixFileSystem() { return std::make_unique<PosixFileSystem>(nullptr); }

std::unique_ptr<FileSystem> NewPosixFileSystemForTest(RewriteStepHook hook) {
  return std::make_unique<PosixFileSystem>(std::move(hook));
}

}  // namespace spelstak
