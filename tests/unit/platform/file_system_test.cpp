// One contract suite run over the door's file system on the disk in memory
// the tests use and on the machine's disk (in a temporary directory), then
// what only the real one can show: locks seen by another process, rewrites
// cut short by a crash or a failing step (a disk that breaks one kind of
// call, forwarding the rest), and names matched component by component.
#include "platform/file_system.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "platform/disk_file_system.h"
#include "support/fault_disk.h"
#include "support/mem_disk.h"
#include "unit/platform/temp_dir.h"

namespace spelstak {
namespace {

// Each fixture also answers whether another node (for the real file system,
// another process) asking now for a lock would get it.
// Lets a lock wait go on, 10 ms a try.
bool WaitALittle() {
  ::usleep(10000);
  return true;
}

struct MemFixture {
  MemDisk disk;
  DiskFileSystem fs{disk};
  std::string Path(const std::string& name) { return name; }
  void MakeDirectory(const std::string&) {}  // a directory is there once a file is under it
  bool FreeForAnotherNode(const std::string& path) { return disk.FreeForAnotherNode(path); }
};

struct PosixFixture {
  TempDir dir;
  std::unique_ptr<FileSystem> owned = NewPosixFileSystem();
  FileSystem& fs = *owned;
  std::string Path(const std::string& name) { return dir / name; }
  void MakeDirectory(const std::string& name) { std::filesystem::create_directories(dir / name); }
  // A child process probes the lock (fcntl locks are per process, so this
  // process would always get its own again); it reports by exit status.
  bool FreeForAnotherNode(const std::string& path) {
    pid_t child = ::fork();
    if (child == 0) {
      int fd = ::open(path.c_str(), O_RDWR);
      struct flock probe {};
      probe.l_type = F_WRLCK;
      probe.l_whence = SEEK_SET;
      if (fd < 0 || ::fcntl(fd, F_GETLK, &probe) != 0) ::_exit(2);
      ::_exit(probe.l_type == F_UNLCK ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
    EXPECT_NE(WEXITSTATUS(status), 2) << "the probe could not open " << path;
    return WEXITSTATUS(status) == 0;
  }
};

template <typename F>
class FileSystemContract : public ::testing::Test {
 protected:
  F f;
};

using Implementations = ::testing::Types<MemFixture, PosixFixture>;
TYPED_TEST_SUITE(FileSystemContract, Implementations);

TYPED_TEST(FileSystemContract, MissingFileIsNotFound) {
  std::string contents = "untouched";
  Status s = this->f.fs.ReadWhole(this->f.Path("SPELSTAK.PLY"), &contents);
  EXPECT_TRUE(s.NotFound()) << s.ToString();
}

TYPED_TEST(FileSystemContract, ReplaceAndAppendKeepBytesAsTheyAre) {
  auto& fs = this->f.fs;
  const std::string path = this->f.Path("SPELSTAK.dat");
  const std::string bytes("line one\r\n\xFF\xBA\x1A\0end\r\n", 17);
  ASSERT_TRUE(fs.ReplaceAtomically(path, bytes + bytes).Succeeded());
  ASSERT_TRUE(fs.ReplaceAtomically(path, bytes).Succeeded());  // shorter: no tail of the old one
  std::string got;
  ASSERT_TRUE(fs.ReadWhole(path, &got).Succeeded());
  EXPECT_EQ(got, bytes);

  const std::string log = this->f.Path("SPELSTAK.ERR");
  ASSERT_TRUE(fs.Append(log, "first\r\n").Succeeded());
  ASSERT_TRUE(fs.Append(log, "second\r\n").Succeeded());
  ASSERT_TRUE(fs.ReadWhole(log, &got).Succeeded());
  EXPECT_EQ(got, "first\r\nsecond\r\n");
}

// A file written and read a part at a time: the parts join to the file, a
// part past the end is empty, a missing file is NotFound.
TYPED_TEST(FileSystemContract, PartsWrittenAndReadJoinToTheWholeFile) {
  auto& fs = this->f.fs;
  const std::string path = this->f.Path("SPELSTAK.dat");
  const std::vector<std::string> pieces{"first,", "", std::string(70000, 'x'), "\r\nlast\r\n"};
  size_t next = 0;
  ASSERT_TRUE(fs.ReplaceAtomicallyInPieces(path, [&](std::string_view* piece) {
                  if (next == pieces.size()) return false;
                  *piece = pieces[next++];
                  return true;
                }).Succeeded());
  std::string whole, part;
  ASSERT_TRUE(fs.ReadWhole(path, &whole).Succeeded());
  EXPECT_EQ(whole, pieces[0] + pieces[2] + pieces[3]);
  std::string joined;
  for (uint64_t offset = 0;; offset += part.size()) {
    ASSERT_TRUE(fs.ReadPart(path, offset, 4096, &part).Succeeded());
    if (part.empty()) break;
    joined += part;
  }
  EXPECT_EQ(joined, whole);
  ASSERT_TRUE(fs.ReadPart(path, 6, 3, &part).Succeeded());
  EXPECT_EQ(part, "xxx");
  EXPECT_TRUE(fs.ReadPart(this->f.Path("SPELSTAK.INS"), 0, 10, &part).NotFound());
}

TYPED_TEST(FileSystemContract, ResolveNameIgnoresLetterCaseOnlyWhenNeeded) {
  auto& fs = this->f.fs;
  ASSERT_TRUE(fs.ReplaceAtomically(this->f.Path("sfdoors.dat"), "x").Succeeded());
  EXPECT_EQ(fs.ResolveName(this->f.Path("sfdoors.dat")), this->f.Path("sfdoors.dat"));
  EXPECT_EQ(fs.ResolveName(this->f.Path("SFDOORS.DAT")), this->f.Path("sfdoors.dat"));
  EXPECT_EQ(fs.ResolveName(this->f.Path("NEW.BBS")), this->f.Path("NEW.BBS"));
}

TYPED_TEST(FileSystemContract, ResolveNameWalksEachComponent) {
  auto& fs = this->f.fs;
  this->f.MakeDirectory("Node1/Doors");
  ASSERT_TRUE(fs.ReplaceAtomically(this->f.Path("Node1/Doors/sfdoors.dat"), "x").Succeeded());
  EXPECT_EQ(fs.ResolveName(this->f.Path("NODE1/DOORS/SFDOORS.DAT")), this->f.Path("Node1/Doors/sfdoors.dat"));
  // A file to be created keeps its name as written, in the directory found.
  EXPECT_EQ(fs.ResolveName(this->f.Path("NODE1/DOORS/New.Bbs")), this->f.Path("Node1/Doors/New.Bbs"));
  // A directory that matches nothing leaves the whole name as written.
  EXPECT_EQ(fs.ResolveName(this->f.Path("NODE2/DOORS/NEW.BBS")), this->f.Path("NODE2/DOORS/NEW.BBS"));
}

// Held, the lock keeps another node out; released, another node gets it,
// and so does this one again.
TYPED_TEST(FileSystemContract, LockIsTakenAgainAfterRelease) {
  auto& fs = this->f.fs;
  const std::string path = this->f.Path("SPELSTAK.LCK");
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<FileLock> lock;
    ASSERT_TRUE(fs.Lock(path, &lock, WaitALittle).Succeeded());
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(this->f.FreeForAnotherNode(path)) << "pass " << i;
    lock.reset();
    EXPECT_TRUE(this->f.FreeForAnotherNode(path)) << "pass " << i;
  }
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadOrMissing(FileSystem& fs, const std::string& path) {
  std::string got;
  Status s = fs.ReadWhole(path, &got);
  return s.Succeeded() ? got : "<" + s.ToString() + ">";
}

// A crash is a child process that ends itself right after one step of the
// rewrite; whatever step it dies at, the file reads wholly old or wholly new.
TEST(PosixFileSystem, RewriteCutShortByACrashLeavesOldOrNewFile) {
  const struct {
    const char* step;
    bool expectNew;
  } kCases[] = {{"create", false}, {"write", false}, {"sync", false}, {"close", false}, {"rename", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.step);
    TempDir dir;
    auto fs = NewPosixFileSystem();
    const std::string path = dir / "SPELSTAK.PLY";
    ASSERT_TRUE(fs->ReplaceAtomically(path, "old contents\r\n").Succeeded());
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string step = c.step;
      auto disk = NewPosixDisk();
      FaultDisk dying(*disk);
      dying.afterCall = [&](const std::string& kind) {
        if (kind == step) ::_exit(0);
      };
      (void)DiskFileSystem(dying).ReplaceAtomically(path, std::string(100000, 'n'));
      ::_exit(1);  // the hook never fired
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadOrMissing(*fs, path), c.expectNew ? std::string(100000, 'n') : "old contents\r\n");
  }
}

TEST(PosixFileSystem, FailedRewriteStepLeavesOldFileAndNoTemporary) {
  for (const char* failing : {"create", "write", "sync", "close", "rename"}) {
    SCOPED_TRACE(failing);
    TempDir dir;
    auto disk = NewPosixDisk();
    FaultDisk faulty(*disk);
    DiskFileSystem fs(faulty);
    const std::string path = dir / "SPELSTAK.DAY";
    ASSERT_TRUE(fs.ReplaceAtomically(path, "old").Succeeded());
    faulty.failKind = failing;
    faulty.failErrno = ENOSPC;
    Status s = fs.ReplaceAtomically(path, "new");
    EXPECT_EQ(s.err, ENOSPC);
    EXPECT_EQ(ReadOrMissing(fs, path), "old");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"SPELSTAK.DAY"});
  }
}

// A disk that fills up in the middle of an append (here a file-size limit in
// a child process, which cuts the write short the same way) leaves the file as
// it was: no torn line for the next append to run into.
TEST(PosixFileSystem, AppendCutShortLeavesNoPartOfIt) {
  TempDir dir;
  auto fs = NewPosixFileSystem();
  const std::string path = dir / "SPELSTAK.DAY";
  ASSERT_TRUE(fs->ReplaceAtomically(path, "12-24-2026\r\n").Succeeded());
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 16;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    auto childFs = NewPosixFileSystem();
    ::_exit(childFs->Append(path, "Jane Doe\r\n").Succeeded() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the append was not refused";
  EXPECT_EQ(ReadOrMissing(*fs, path), "12-24-2026\r\n");
}

TEST(PosixFileSystem, RewriteKeepsPermissionsAndReportsAMissingDirectory) {
  TempDir dir;
  auto fs = NewPosixFileSystem();
  const std::string path = dir / "SPELSTAK.PLY";
  ASSERT_TRUE(fs->ReplaceAtomically(path, "a").Succeeded());
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(fs->ReplaceAtomically(path, "b").Succeeded());
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  Status s = fs->ReplaceAtomically(dir / "no/such/dir/FILE", "x");
  EXPECT_EQ(s.err, ENOENT);
  EXPECT_FALSE(fs->Append(dir / "no/such/LOG", "x").Succeeded());
}

// A read-only file is refused, not renamed over. Root may write any file, so
// the check runs in a child that has given up root when the test has it.
TEST(PosixFileSystem, ReadOnlyFileIsRefusedNotReplaced) {
  TempDir dir;
  const std::string path = dir / "SPELSTAK.dat";
  auto fs = NewPosixFileSystem();
  ASSERT_TRUE(fs->ReplaceAtomically(path, "old").Succeeded());
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(2);
    Status s = NewPosixFileSystem()->ReplaceAtomically(path, "new");
    ::_exit(s.err == EACCES ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::string got;
  ASSERT_TRUE(fs->ReadWhole(path, &got).Succeeded());
  EXPECT_EQ(got, "old");
}

// Another process sees the lock while it is held (LockHeld, which neither
// takes it nor makes the file) and gets it once it is released; the child
// reports by exit status.
TEST(PosixFileSystem, LockExcludesAnotherProcessUntilReleased) {
  TempDir dir;
  auto fs = NewPosixFileSystem();
  const std::string lockPath = dir / "SPELSTAK.LCK";
  const std::string order = dir / "order";
  bool held = true;
  ASSERT_TRUE(fs->LockHeld(lockPath, &held).Succeeded());
  EXPECT_FALSE(held);
  EXPECT_FALSE(std::filesystem::exists(lockPath)) << "asking made the lock file";
  auto lock = std::make_unique<std::unique_ptr<FileLock>>();
  ASSERT_TRUE(fs->Lock(lockPath, lock.get(), WaitALittle).Succeeded());

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    auto childFs = NewPosixFileSystem();
    bool seen = false;
    if (!childFs->LockHeld(lockPath, &seen).Succeeded() || !seen) ::_exit(2);
    (void)!::write(ready[1], "k", 1);
    std::unique_ptr<FileLock> mine;
    if (!childFs->Lock(lockPath, &mine, WaitALittle).Succeeded()) ::_exit(3);
    if (!childFs->Append(order, "child\n").Succeeded()) ::_exit(4);
    ::_exit(0);
  }
  ::close(ready[1]);
  char k = 0;
  ASSERT_EQ(::read(ready[0], &k, 1), 1) << "the child did not see the lock";
  ::close(ready[0]);
  ASSERT_TRUE(fs->Append(order, "parent\n").Succeeded());
  lock->reset();
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadOrMissing(*fs, order), "parent\nchild\n");
  ASSERT_TRUE(fs->LockHeld(lockPath, &held).Succeeded());
  EXPECT_FALSE(held) << "the child's lock went with it";
}

// Run as root in a directory another user owns (the board's), everything the
// file system makes there is that user's, and a file it replaces keeps its
// owner: a new file's rewrite, an append, a lock file, a directory.
TEST(PosixFileSystem, AsRootWhatItMakesIsTheDirectoryOwners) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root";
  const uid_t board = 65534;
  const gid_t group = 65534;
  TempDir dir;
  ASSERT_EQ(::chown(dir.path().c_str(), board, group), 0);
  auto fs = NewPosixFileSystem();
  std::unique_ptr<FileLock> lock;
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "SPELSTAK.dat", " 0 \r\n").Succeeded());
  ASSERT_TRUE(fs->Append(dir / "SPELSTAK.ERR", "x\r\n").Succeeded());
  ASSERT_TRUE(fs->Lock(dir / "SPELSTAK.LCK", &lock, WaitALittle).Succeeded());
  lock.reset();
  ASSERT_TRUE(fs->MakeDirectory(dir / "SPELSTAK.NAM").Succeeded());
  std::ofstream(dir / "SPELSTAK.PLY") << "old";
  ASSERT_EQ(::chown((dir / "SPELSTAK.PLY").c_str(), 1, 1), 0);  // someone else's
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "SPELSTAK.PLY", "new").Succeeded());
  struct Owned {
    std::string name;
    uid_t uid;
  };
  for (const Owned& o : {Owned{"SPELSTAK.dat", board}, Owned{"SPELSTAK.ERR", board}, Owned{"SPELSTAK.LCK", board},
                         Owned{"SPELSTAK.NAM", board}, Owned{"SPELSTAK.PLY", 1}}) {
    struct stat st {};
    ASSERT_EQ(::stat((dir / o.name).c_str(), &st), 0) << o.name;
    EXPECT_EQ(st.st_uid, o.uid) << o.name;
    EXPECT_EQ(st.st_gid, o.uid == board ? group : 1) << o.name;
  }
}

// A data file that is a symbolic link (one ledger shared by two boards) stays
// a link: the rewrite and the append change the file it names.
TEST(PosixFileSystem, LinkedFileIsRewrittenWhereItReallyIs) {
  TempDir dir;
  std::filesystem::create_directories(dir / "shared");
  auto fs = NewPosixFileSystem();
  const std::string real = dir / "shared/SPELSTAK.PLY";
  const std::string link = dir / "SPELSTAK.PLY";
  ASSERT_TRUE(fs->ReplaceAtomically(real, "old\r\n").Succeeded());
  std::filesystem::create_symlink("shared/SPELSTAK.PLY", link);
  ASSERT_TRUE(fs->ReplaceAtomically(link, "new\r\n").Succeeded());
  ASSERT_TRUE(fs->Append(link, "more\r\n").Succeeded());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadOrMissing(*fs, real), "new\r\nmore\r\n");
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"SPELSTAK.PLY", "shared"}));
  EXPECT_EQ(Entries(dir / "shared"), std::vector<std::string>{"SPELSTAK.PLY"});
}

// Temporaries left by rewrites of processes that are gone are removed by the
// next rewrite or append of their file; those of a live process, and names
// that only look alike, are left alone.
TEST(PosixFileSystem, StaleTemporariesOfDeadProcessesAreRemoved) {
  pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  TempDir dir;
  auto fs = NewPosixFileSystem();
  const std::string dead = std::to_string(gone);
  const std::string live = std::to_string(::getppid());
  for (const std::string& name : std::vector<std::string>{
           "SPELSTAK.DAY", "SPELSTAK.PLY.tmp" + dead, "SPELSTAK.PLY.tmp" + dead + "-2", "SPELSTAK.DAY.tmp" + dead,
           "SPELSTAK.PLY.tmp" + live, "SPELSTAK.PLY.tmpx", "SPELSTAK.PLY.tmp" + dead + ".bak"})
    std::ofstream(dir / name) << "x";
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "SPELSTAK.PLY", "players").Succeeded());
  std::vector<std::string> kept{"SPELSTAK.DAY",
                                "SPELSTAK.DAY.tmp" + dead,
                                "SPELSTAK.PLY",
                                "SPELSTAK.PLY.tmp" + dead + ".bak",
                                "SPELSTAK.PLY.tmp" + live,
                                "SPELSTAK.PLY.tmpx"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Entries(dir.path()), kept);
  ASSERT_TRUE(fs->Append(dir / "SPELSTAK.DAY", "Jane Doe\r\n").Succeeded());
  EXPECT_FALSE(std::filesystem::exists(dir / ("SPELSTAK.DAY.tmp" + dead)));
}

// Empty and "." components, and names relative to the working directory.
TEST(PosixFileSystem, ResolveNameTakesEmptyAndDotComponents) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Node1/Doors");
  auto fs = NewPosixFileSystem();
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "Node1/Doors/sfdoors.dat", "x").Succeeded());
  EXPECT_EQ(fs->ResolveName(dir / "node1//doors/./SFDOORS.DAT"), dir / "Node1/Doors/./sfdoors.dat");

  // Relative names are resolved from the working directory and stay relative.
  std::string cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  EXPECT_EQ(fs->ResolveName("node1/doors/SFDOORS.dat"), "Node1/Doors/sfdoors.dat");
  std::filesystem::current_path(cwd);
}

}  // namespace
}  // namespace spelstak
