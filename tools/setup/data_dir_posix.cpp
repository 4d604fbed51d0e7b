// The data directory over POSIX calls: users, modes and owners, and a child
// process that takes the board user's identity for the writable check.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>

#include "platform/file_system.h"
#include "setup/data_dir.h"
#include "setup/setup_failure.h"

namespace spelstak {

namespace {

[[noreturn]] void Fail(const std::string& message) { throw SetupFailure{kSetupTrouble, message}; }

std::string Reason(int err) { return std::strerror(err); }

// The directory `path` is in (`path` without a trailing slash).
std::string ParentOf(const std::string& path) {
  // "data" gives ".", "/data" gives "/" and "/srv/data" gives "/srv", so the result is a directory
  // name even for a bare name.
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// *exists comes from lstat, so a link that points nowhere still exists; the result comes from
// stat, so a link to a directory counts as one. An lstat error other than ENOENT also sets
// *exists, which makes CheckBeforeMaking refuse the path instead of planning to make it.
bool IsDirectory(const std::string& path, bool* exists) {
  struct stat st {};
  *exists = ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
  return *exists && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The mode is set by chmod because the one passed to mkdir is cut down by the umask. The chown is
// reached only as root: FindBoardUser refuses any other user for whom changesOwner would be true.
void SetOwnerAndMode(const std::string& path, const BoardUser& user, mode_t mode) {
  if (::chmod(path.c_str(), mode) != 0) Fail("cannot change the mode of " + path + ": " + Reason(errno));
  if (user.changesOwner && ::chown(path.c_str(), static_cast<uid_t>(user.uid), static_cast<gid_t>(user.gid)) != 0)
    Fail("cannot give " + path + " to " + user.name + ": " + Reason(errno));
}

// In the child: the user's identity, then the check; its line to `fd`.
[[noreturn]] void RunInChild(const BoardUser& user, const std::function<std::string()>& check, int fd) {
  std::string line;
  // The groups and the group id have to change first: once setuid has given up root, the process
  // may no longer change them.
  if (::initgroups(user.name.c_str(), static_cast<gid_t>(user.gid)) != 0 ||
      ::setgid(static_cast<gid_t>(user.gid)) != 0 || ::setuid(static_cast<uid_t>(user.uid)) != 0) {
    line = "cannot run as " + user.name + ": " + Reason(errno);
  } else {
    line = check();
  }
  // A short or failed write turns into exit status 1, so AsUser does not take a cut line for an
  // answer. _exit skips the exit handlers and the stdio flush, which belong to the parent this
  // process was copied from.
  ssize_t written = ::write(fd, line.data(), line.size());
  ::_exit(written == static_cast<ssize_t>(line.size()) ? 0 : 1);
}

// `check` run as `user` (in a child process when that is another user than
// the tool's): its line, "" when all is well.
std::string AsUser(const BoardUser& user, const std::function<std::string()>& check) {
  // When the tool already runs as the user, the check runs in this process and no child is made.
  if (!user.changesOwner) return check();
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "cannot check as " + user.name + ": " + Reason(errno);
  pid_t child = ::fork();
  if (child < 0) return "cannot check as " + user.name + ": " + Reason(errno);
  if (child == 0) {
    ::close(pipeFds[0]);
    RunInChild(user, check, pipeFds[1]);
  }
  ::close(pipeFds[1]);
  std::string line;
  char buffer[512];
  // The read returns 0 once no write end is open, which is why the parent closes its own copy
  // before this loop; otherwise it would wait forever. A signal only repeats the read.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    line.append(buffer, static_cast<size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // An empty line means success, so a child that was killed or could not write its line must be
  // told apart by its status.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "cannot check as " + user.name + ": the check failed";
  return line;
}

}  // namespace

BoardUser FindBoardUser(const std::string& name) {
  // The effective user id decides, as it is the one the system uses when files are made and given
  // away.
  const uid_t self = ::geteuid();
  const passwd* entry = name.empty() ? ::getpwuid(self) : ::getpwnam(name.c_str());
  if (entry == nullptr) Fail(name.empty() ? "the user running the tool has no name" : "no such user: " + name);
  // The entry points to storage the C library may reuse at the next lookup, so its fields are
  // copied into the BoardUser here.
  BoardUser user{entry->pw_name, static_cast<unsigned>(entry->pw_uid), static_cast<unsigned>(entry->pw_gid),
                 entry->pw_uid != self};
  if (user.changesOwner && self != 0)
    Fail("cannot give the files to " + user.name + ": only root may (run the tool as root or as " + user.name + ")");
  return user;
}

// An existing directory is resolved whole, links included. For a missing one the parent is
// resolved and the last name put back: "door/" under /srv/bbs loses its slash, its parent "."
// becomes /srv/bbs, and the result is /srv/bbs/door. A parent that is the root gets no second
// slash.
std::string AbsoluteDataDir(const std::string& dir) {
  char resolved[PATH_MAX];
  if (::realpath(dir.c_str(), resolved) != nullptr) return resolved;
  std::string trimmed = dir.substr(0, dir.find_last_not_of('/') + 1);
  const std::string parent = ParentOf(trimmed);
  if (::realpath(parent.c_str(), resolved) == nullptr) Fail("cannot create " + dir + ": " + Reason(errno));
  const std::string name = trimmed.substr(trimmed.rfind('/') == std::string::npos ? 0 : trimmed.rfind('/') + 1);
  return std::string(resolved) == "/" ? "/" + name : std::string(resolved) + "/" + name;
}

void CheckBeforeMaking(const SetupPlan& plan, bool force) {
  // An existing directory must allow both writing and searching, since entries are made in it.
  for (const std::string& dir : plan.directories) {
    bool exists = false;
    const bool isDir = IsDirectory(dir, &exists);
    if (exists && !isDir) Fail(dir + ": not a directory");
    if (exists && ::access(dir.c_str(), W_OK | X_OK) != 0) Fail("cannot write in " + dir + ": " + Reason(errno));
    if (exists) continue;
    // A directory still to be made: its parent is made first, or must be writable.
    const std::string parent = ParentOf(dir);
    // A missing directory whose missing parent is also planned needs no test of its own: the
    // parent's own turn in this loop covers it. For a new /srv/door, /srv/door/nodes is skipped
    // here and /srv is tested for /srv/door.
    bool planned = false;
    for (const std::string& d : plan.directories) planned = planned || d == parent;
    bool parentExists = false;
    if (planned && !IsDirectory(parent, &parentExists)) continue;
    if (::access(parent.c_str(), W_OK | X_OK) != 0) Fail("cannot create " + dir + ": " + Reason(errno));
  }
  for (const PlannedFile& file : plan.files) {
    struct stat st {};
    // lstat lets a dangling link count as a file in the way too.
    if (::lstat(file.path.c_str(), &st) == 0 && !force)
      Fail(file.path + ": exists (--force replaces it); nothing made");
  }
}

// Relies on plan.directories naming parents before children. *out grows step by step, so when a
// later step throws, it still tells what was made before.
void MakeDataDirectory(const SetupPlan& plan, const BoardUser& user, std::string* out) {
  for (const std::string& dir : plan.directories) {
    bool exists = false;
    IsDirectory(dir, &exists);
    if (!exists && ::mkdir(dir.c_str(), 0775) != 0) Fail("cannot create " + dir + ": " + Reason(errno));
    // Existing directories get the owner and mode as well, though no line of *out mentions them.
    SetOwnerAndMode(dir, user, 0775);
    if (!exists) *out += "made " + dir + "/\n";
  }
  auto fs = NewPosixFileSystem();
  for (const PlannedFile& file : plan.files) {
    struct stat st {};
    // Looked up before the replacement, after which the file would exist either way.
    const bool replacing = ::lstat(file.path.c_str(), &st) == 0;
    Status s = fs->ReplaceAtomically(file.path, file.contents);
    if (!s.Succeeded()) Fail(s.ToString());
    SetOwnerAndMode(file.path, user, 0664);
    *out += (replacing ? "replaced " : "made ") + file.path + "\n";
  }
}

// Stops at the first file refused. The file system object is made inside the check, so it is used
// under the user's identity.
std::string CheckWritableAs(const BoardUser& user, const std::vector<std::string>& files) {
  return AsUser(user, [&]() -> std::string {
    auto fs = NewPosixFileSystem();
    for (const std::string& file : files) {
      Status s = fs->CanReplace(file);
      if (!s.Succeeded()) return s.ToString() + " (the door runs as " + user.name + ")";
    }
    return "";
  });
}

// Runs before the directories are made, so a missing data directory is judged by its parent.
// Search permission is enough here; access() tests the real user id, which setuid changes along
// with the effective one when root calls it.
void CheckReachableAs(const BoardUser& user, const std::string& dataDir) {
  bool exists = false;
  IsDirectory(dataDir, &exists);
  const std::string nearest = exists ? dataDir : ParentOf(dataDir);
  std::string refused = AsUser(user, [&]() -> std::string {
    if (::access(nearest.c_str(), X_OK) == 0) return "";
    return "cannot reach " + nearest + " as " + user.name + ": " + Reason(errno);
  });
  if (!refused.empty()) Fail(refused);
}

}  // namespace spelstak
