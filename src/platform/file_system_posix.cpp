// The machine's disk over POSIX calls (open, write, fsync, rename, link,
// fcntl locks, directory fsync), and the door's file system made of it.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/disk_file_system.h"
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

// How much more room a part read takes at a time once the file proves
// longer than it said.
constexpr size_t kReadStep = 65536;

// The room a part read of up to `size` bytes from `offset` needs: what a
// regular file holds from there, and one byte to see its end.
size_t RoomToRead(int fd, uint64_t offset, size_t size) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::min(size, kReadStep);
  const auto length = static_cast<uint64_t>(st.st_size);
  const uint64_t left = length > offset ? length - offset : 0;
  return left < size ? static_cast<size_t>(left) + 1 : size;
}

// What this process makes in a directory, it gives to the directory's owner
// and group when it runs as root: a sysop's tool run as root in the board
// user's data directory then leaves no file, lock file or directory the door,
// running as that user, cannot open or replace. Anyone else makes files of
// his own, as always.
void GiveToDirectoryOwner(const std::string& path, int fd) {
  if (::geteuid() != 0) return;
  struct stat dir;
  if (::stat(DirectoryOf(path).c_str(), &dir) != 0) return;
  if (fd >= 0) {
    (void)::fchown(fd, dir.st_uid, dir.st_gid);
  } else {
    (void)::lchown(path.c_str(), dir.st_uid, dir.st_gid);
  }
}

// Opens `path` with `flags`, making it (0666 less the umask) when it is
// missing; a file this call made goes to the directory's owner.
int OpenOrMake(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd >= 0 || errno != ENOENT) return fd;
  fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd >= 0) {
    GiveToDirectoryOwner(path, fd);
    return fd;
  }
  // Made meanwhile by another process, or a link to a file still missing.
  return errno == EEXIST ? ::open(path.c_str(), flags | O_CREAT | O_CLOEXEC, 0666) : fd;
}

class PosixDisk : public Disk {
 public:
  Status ReadWhole(const std::string& path, std::string* contents) override {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Status::Error(errno, "open", path);
    std::string data;
    // Room for the whole file at once, so a large file is not copied as the
    // text grows (a file that grows meanwhile is still read to its end).
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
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

  Status ReadPart(const std::string& path, uint64_t offset, size_t size, std::string* contents) override {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Status::Error(errno, "open", path);
    // Room for what the file holds from `offset` on (one byte more, to see
    // its end), not for all of `size`: a tool's bound may be far beyond it.
    std::string data(RoomToRead(fd, offset, size), '\0');
    size_t done = 0;
    while (done < size) {
      if (done == data.size()) data.resize(std::min(size, done + kReadStep));
      ssize_t n = ::pread(fd, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        int err = errno;
        ::close(fd);
        return Status::Error(err, "read", path);
      }
      if (n == 0) break;
      done += static_cast<size_t>(n);
    }
    ::close(fd);
    data.resize(done);
    *contents = std::move(data);
    return Status::Ok();
  }

  Status CreateNew(const std::string& path, int* handle) override {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) GiveToDirectoryOwner(path, fd);
    return Opened(fd, path, handle);
  }

  Status OpenForAppend(const std::string& path, int* handle) override {
    return Opened(OpenOrMake(path, O_WRONLY | O_APPEND), path, handle);
  }

  Status Write(int fd, std::string_view data, size_t* written) override {
    size_t done = 0;
    Status result = Status::Ok();
    while (done < data.size()) {
      ssize_t n = ::write(fd, data.data() + done, data.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        result = Status::Error(errno, "write", PathOf(fd));
        break;
      }
      done += static_cast<size_t>(n);
    }
    *written = done;
    return result;
  }

  Status Size(int fd, long long* size) override {
    struct stat st;
    if (::fstat(fd, &st) != 0) return Status::Error(errno, "stat", PathOf(fd));
    *size = st.st_size;
    return Status::Ok();
  }

  Status Truncate(int fd, long long size) override {
    return ::ftruncate(fd, static_cast<off_t>(size)) == 0 ? Status::Ok() : Status::Error(errno, "truncate", PathOf(fd));
  }

  Status Sync(int fd) override { return ::fsync(fd) == 0 ? Status::Ok() : Status::Error(errno, "fsync", PathOf(fd)); }

  Status Close(int fd) override {
    std::string path = PathOf(fd);
    paths_.erase(fd);
    return ::close(fd) == 0 ? Status::Ok() : Status::Error(errno, "close", path);
  }

  Status Rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0 ? Status::Ok() : Status::Error(errno, "rename", to);
  }

  Status Link(const std::string& from, const std::string& to) override {
    return ::link(from.c_str(), to.c_str()) == 0 ? Status::Ok() : Status::Error(errno, "link", to);
  }

  Status Remove(const std::string& path) override {
    return ::unlink(path.c_str()) == 0 ? Status::Ok() : Status::Error(errno, "unlink", path);
  }

  Status SyncDirectory(const std::string& dir) override {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Status::Error(errno, "open", dir);
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err ? Status::Error(err, "fsync", dir) : Status::Ok();
  }

  Status TryLock(const std::string& path, std::unique_ptr<FileLock>* lock) override {
    int fd = OpenOrMake(path, O_RDWR);
    if (fd < 0) return Status::Error(errno, "open", path);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;  // the whole file
    while (::fcntl(fd, F_SETLK, &fl) != 0) {
      if (errno == EINTR) continue;
      int err = errno == EACCES ? EWOULDBLOCK : errno;  // some systems say EACCES for a held lock
      ::close(fd);
      return Status::Error(err, "lock", path);
    }
    *lock = std::make_unique<PosixLock>(fd);
    return Status::Ok();
  }

  Status LockHeld(const std::string& path, bool* held) override {
    *held = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Status::Ok() : Status::Error(errno, "open", path);
    struct flock fl {};
    fl.l_type = F_WRLCK;  // would a write lock on the whole file be refused?
    fl.l_whence = SEEK_SET;
    int err = 0;
    while (::fcntl(fd, F_GETLK, &fl) != 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    ::close(fd);
    if (err) return Status::Error(err, "lock", path);
    *held = fl.l_type != F_UNLCK;
    return Status::Ok();
  }

  Status MakeDirectory(const std::string& dir) override {
    if (::mkdir(dir.c_str(), 0777) == 0) {
      GiveToDirectoryOwner(dir, -1);
      return Status::Ok();
    }
    if (errno == EEXIST) return Status::Ok();
    return Status::Error(errno, "mkdir", dir);
  }

  bool Exists(const std::string& path) override {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
  }

  FileKind KindOf(const std::string& path) override {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return FileKind::kNothing;
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) return FileKind::kOther;  // leads nowhere
    if (S_ISREG(st.st_mode)) return FileKind::kRegular;
    return S_ISDIR(st.st_mode) ? FileKind::kDirectory : FileKind::kOther;
  }

  bool MayWrite(const std::string& path) override { return ::access(path.c_str(), W_OK) == 0 || errno != EACCES; }

  // The owner and group too when the process may give them (root): a file a
  // sysop's tool replaces as root stays the board user's.
  void CopyPermissions(const std::string& path, int fd) override {
    struct stat old;
    if (::stat(path.c_str(), &old) != 0) return;
    if (::geteuid() == 0) (void)::fchown(fd, old.st_uid, old.st_gid);
    (void)::fchmod(fd, old.st_mode & 07777);
  }

  std::vector<std::string> Entries(const std::string& dir) override {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
  }

  std::string RealPath(const std::string& path) override {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
  }

  std::string UserName() override {
    const uid_t uid = ::geteuid();
    const passwd* entry = ::getpwuid(uid);
    return entry != nullptr ? std::string(entry->pw_name) : std::to_string(uid);
  }

  long ProcessId() override { return static_cast<long>(::getpid()); }

  bool ProcessAlive(long pid) override {
    if (pid <= 0 || pid > INT_MAX) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
  }

 private:
  Status Opened(int fd, const std::string& path, int* handle) {
    if (fd < 0) return Status::Error(errno, "open", path);
    paths_[fd] = path;
    *handle = fd;
    return Status::Ok();
  }
  std::string PathOf(int fd) const {
    auto it = paths_.find(fd);
    return it == paths_.end() ? std::string() : it->second;
  }

  std::map<int, std::string> paths_;  // what each open descriptor is, for error reports
};

// The file system over a disk of its own.
class PosixFileSystem : public DiskFileSystem {
 public:
  PosixFileSystem() : DiskFileSystem(posixDisk_) {}

 private:
  PosixDisk posixDisk_;
};

}  // namespace

std::unique_ptr<Disk> NewPosixDisk() { return std::make_unique<PosixDisk>(); }

std::unique_ptr<FileSystem> NewPosixFileSystem() { return std::make_unique<PosixFileSystem>(); }

}  // namespace spelstak
