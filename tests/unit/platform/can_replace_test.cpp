// FileSystem::CanReplace, the check a rewrite makes, asked beforehand: the
// file itself when it exists and the directory its temporary goes in. On the
// test disk a table of read-only files and directories; on the real disk the
// same cases in a child process that has given up root (root may write any
// file), where the refusal names the file by its absolute path, links followed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/disk_file_system.h"
#include "support/mem_disk.h"
#include "unit/platform/temp_dir.h"

namespace spelstak {
namespace {

TEST(CanReplace, TheFileAndItsDirectoryMustBeWritable) {
  const struct {
    const char* path;
    std::set<std::string> readOnly;
    const char* refused;  // the path named, "" when allowed
  } kCases[] = {
      {"SPELSTAK.dat", {}, ""},
      {"SPELSTAK.dat", {"SPELSTAK.dat"}, "SPELSTAK.dat"},
      {"SPELSTAK.dat", {"."}, "SPELSTAK.dat"},
      {"SPELSTAK.DAY", {}, ""},  // missing: only its directory counts
      {"bull/SCORES.TXT", {"bull"}, "bull/SCORES.TXT"},
      {"bull/SCORES.TXT", {"."}, ""},  // another directory's files are its own
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::string(k.path) + " refused as " + k.refused);
    MemDisk disk;
    disk.Put("SPELSTAK.dat", "x");
    disk.readOnly = k.readOnly;
    DiskFileSystem fs{disk};
    Status s = fs.CanReplace(k.path);
    if (*k.refused == '\0') {
      EXPECT_TRUE(s.Succeeded()) << s.ToString();
      continue;
    }
    EXPECT_EQ(s.ToString(), std::string("cannot write ") + k.refused + ": Permission denied");
  }
}

// Each case's refusal as the child sees it: "" when allowed.
std::string RefusalAsNobody(const std::string& path) {
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(2);
    Status s = NewPosixFileSystem()->CanReplace(path);
    const std::string line = s.Succeeded() ? "" : s.ToString();
    ::_exit(::write(fds[1], line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? 0 : 1);
  }
  ::close(fds[1]);
  std::string line;
  char buffer[256];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) line.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? line : "the child failed";
}

TEST(CanReplace, OnTheRealDiskAsAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "the files need another owner than the test's user";
  TempDir t;
  const std::string dir = std::filesystem::canonical(t.path()).string();
  auto fs = NewPosixFileSystem();
  std::filesystem::create_directory(dir + "/open");
  std::filesystem::create_directory(dir + "/shut");
  for (const char* name : {"/open/mine", "/open/theirs", "/shut/theirs"})
    ASSERT_TRUE(fs->Append(dir + name, "x").Succeeded());
  ::chmod((dir + "/open").c_str(), 0777);
  ::chmod((dir + "/shut").c_str(), 0755);
  ::chmod(dir.c_str(), 0755);
  ::chmod((dir + "/open/mine").c_str(), 0666);
  ::chmod((dir + "/open/theirs").c_str(), 0644);
  std::filesystem::create_symlink(dir + "/shut/theirs", dir + "/open/link");
  EXPECT_EQ(RefusalAsNobody(dir + "/open/mine"), "");
  EXPECT_EQ(RefusalAsNobody(dir + "/open/new"), "");
  EXPECT_EQ(RefusalAsNobody(dir + "/open/theirs"), "cannot write " + dir + "/open/theirs: Permission denied");
  EXPECT_EQ(RefusalAsNobody(dir + "/shut/new"), "cannot write " + dir + "/shut/new: Permission denied");
  // A link is replaced at its target, and the target is the file named.
  EXPECT_EQ(RefusalAsNobody(dir + "/open/link"), "cannot write " + dir + "/shut/theirs: Permission denied");
}

}  // namespace
}  // namespace spelstak
