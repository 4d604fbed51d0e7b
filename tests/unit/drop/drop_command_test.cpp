// spelstak-drop's command line on an in-memory directory and on a real one:
// OUT written whole, --alias, --help and --version, and every failure one
// line on standard error with exit status 2 and OUT left as it was.
#include "drop/drop_command.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <new>
#include <sstream>

#include "platform/file_system.h"
#include "support/fakes.h"
#include "unit/platform/temp_dir.h"

namespace spelstak::drop {
namespace {

// A telnet caller with speed 0, so a right result also shows the speed being filled in: the
// expected file below has 38400 and port 1.
const std::string kDoor32 = "2\r\n7\r\n0\r\nThe Board\r\n12\r\nJane Doe\r\nJD\r\n30\r\n45\r\n1\r\n3\r\n";
const std::string kDoorDrop = "\r\nJane Doe\r\n\r\n\r\n38400\r\n1\r\n45\r\n\r\n\r\nTRUE\r\n30\r\n";
const std::string kOldDrop = "old file\r\n";

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The arguments start with the first real one, without the program's name. The two string streams
// take the place of standard output and standard error, so a test can tell which of them a message
// went to.
Outcome RunOn(FileSystem& fs, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int status = RunDropCommand(args, fs, out, err);
  return {status, out.str(), err.str()};
}

TEST(DropCommand, WritesTheDoorsDropFile) {
  MemDisk disk;
  DiskFileSystem fs(disk);
  disk.Put("door32.sys", kDoor32);
  disk.Put("SFDOORS.DAT", kOldDrop);
  Outcome run = RunOn(fs, {"DOOR32", "door32.sys", "SFDOORS.DAT"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out + run.err, "");
  EXPECT_EQ(disk.File("SFDOORS.DAT"), kDoorDrop);

  Outcome alias = RunOn(fs, {"--alias", "door32", "door32.sys", "SFDOORS.DAT"});
  EXPECT_EQ(alias.status, 0);
  EXPECT_EQ(disk.File("SFDOORS.DAT").substr(0, 6), "\r\nJD\r\n");
}

TEST(DropCommand, HelpAndVersionOnStandardOutput) {
  MemDisk disk;
  DiskFileSystem fs(disk);
  Outcome help = RunOn(fs, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: spelstak-drop FORMAT SOURCE OUT [--alias]\n", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  Outcome version = RunOn(fs, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "spelstak-drop (Spellstake) Ver. 3.0\n");
  EXPECT_TRUE(disk.Files().empty());
}

// Every failure: exit 2, the reason on standard error, OUT as it was.
TEST(DropCommand, FailuresLeaveOutAsItWas) {
  const struct {
    std::vector<std::string> args;
    std::string err;  // empty: the usage text
  } cases[] = {
      {{}, ""},
      {{"door32", "door32.sys"}, ""},
      {{"door32", "door32.sys", "OUT", "extra"}, ""},
      {{"door32", "door32.sys", "OUT", "--handle"}, ""},
      {{"--help", "door32"}, ""},
      {{"wildcat", "door32.sys", "OUT"},
       "spelstak-drop: unknown format \"wildcat\" (doorsys, door32, dorinfo or chain)\n"},
      {{std::string(100000, 'w'), "door32.sys", "OUT"},
       "spelstak-drop: unknown format \"" + std::string(40, 'w') + "...\" (doorsys, door32, dorinfo or chain)\n"},
      {{"door32", "DOOR32.SYS", "OUT"}, "spelstak-drop: cannot open DOOR32.SYS: No such file or directory\n"},
      {{"door32", "short.sys", "OUT"},
       "spelstak-drop: short.sys line 9: the minutes left is missing (the file ends after line 8)\n"},
      {{"door32", "bad.sys", "OUT"}, "spelstak-drop: bad.sys line 3: the speed \"-1\" is negative\n"},
  };
  for (const auto& c : cases) {
    MemDisk disk;
    DiskFileSystem fs(disk);
    disk.Put("door32.sys", kDoor32);
    disk.Put("short.sys", kDoor32.substr(0, kDoor32.find("45\r\n")));
    disk.Put("bad.sys", "1\r\n7\r\n-1\r\n" + kDoor32.substr(9));
    disk.Put("OUT", kOldDrop);
    Outcome run = RunOn(fs, c.args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    if (c.err.empty()) {
      EXPECT_EQ(run.err.rfind("Usage: spelstak-drop", 0), 0u) << run.err;
    } else {
      EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(disk.File("OUT"), kOldDrop);
  }
}

TEST(DropCommand, FailedWriteIsReported) {
  MemDisk disk;
  DiskFileSystem fs(disk);
  disk.Put("door32.sys", kDoor32);
  disk.Put("OUT", kOldDrop);
  disk.failKind = "write";  // the rewrite's temporary
  disk.failAt = 1;
  disk.failErrno = ENOSPC;
  Outcome run = RunOn(fs, {"door32", "door32.sys", "OUT"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "spelstak-drop: cannot write OUT: No space left on device\n");
  EXPECT_EQ(disk.File("OUT"), kOldDrop);
}

// On the real file system: OUT replaced with no temporary left beside it; a
// directory as SOURCE and a missing directory for OUT are refused.
TEST(DropCommand, RealDirectory) {
  TempDir dir;
  auto fs = NewPosixFileSystem();
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "door32.sys", kDoor32).Succeeded());
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "SFDOORS.DAT", kOldDrop).Succeeded());
  EXPECT_EQ(RunOn(*fs, {"door32", dir / "door32.sys", dir / "SFDOORS.DAT"}).status, 0);
  std::string written;
  ASSERT_TRUE(fs->ReadWhole(dir / "SFDOORS.DAT", &written).Succeeded());
  EXPECT_EQ(written, kDoorDrop);
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) entries += entry.is_regular_file();
  EXPECT_EQ(entries, 2);

  Outcome fromDir = RunOn(*fs, {"door32", dir.path(), dir / "SFDOORS.DAT"});
  EXPECT_EQ(fromDir.status, 2);
  EXPECT_EQ(fromDir.err, "spelstak-drop: cannot read " + dir.path() + ": Is a directory\n");
  Outcome intoNowhere = RunOn(*fs, {"door32", dir / "door32.sys", dir / "none/SFDOORS.DAT"});
  EXPECT_EQ(intoNowhere.status, 2);
  EXPECT_EQ(intoNowhere.err,
            "spelstak-drop: cannot write " + dir.path() + "/none/SFDOORS.DAT: No such file or directory\n");
}

// SOURCE must be a regular file of at most 64 KB: a device, a FIFO with no
// writer (never opened, so nothing blocks) or a longer file is refused with
// one line, OUT as it was; a file of exactly 64 KB is read.
TEST(DropCommand, SourceMustBeASmallRegularFile) {
  TempDir dir;
  auto fs = NewPosixFileSystem();
  std::string padded = kDoor32 + std::string(64 * 1024 - kDoor32.size() - 2, ' ') + "\r\n";
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "padded.sys", padded).Succeeded());
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "long.sys", padded + "0").Succeeded());
  ASSERT_EQ(::mkfifo((dir / "fifo.sys").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir / "padded.sys", dir / "link.sys");
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "OUT", kOldDrop).Succeeded());
  const struct {
    std::string source;
    std::string err;  // empty: written
  } cases[] = {
      {dir / "padded.sys", ""},
      {dir / "link.sys", ""},
      {"/dev/zero", "spelstak-drop: cannot read /dev/zero: not a regular file\n"},
      {dir / "fifo.sys", "spelstak-drop: cannot read " + dir / "fifo.sys" + ": not a regular file\n"},
      {dir / "long.sys", "spelstak-drop: cannot read " + dir / "long.sys" + ": larger than 64 KB\n"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(fs->ReplaceAtomically(dir / "OUT", kOldDrop).Succeeded());
    Outcome run = RunOn(*fs, {"door32", c.source, dir / "OUT"});
    std::string out;
    ASSERT_TRUE(fs->ReadWhole(dir / "OUT", &out).Succeeded());
    EXPECT_EQ(run.err, c.err) << c.source;
    EXPECT_EQ(run.status, c.err.empty() ? 0 : 2) << c.source;
    EXPECT_EQ(out, c.err.empty() ? kDoorDrop : kOldDrop) << c.source;
  }
}

// OUT is replaced only when it is missing or a regular file; a link to one
// is rewritten where it points and stays a link. A FIFO, a dangling link or
// a directory is refused with one line and left as it was.
TEST(DropCommand, OutMustBeARegularFileOrMissing) {
  namespace fsys = std::filesystem;
  TempDir dir;
  auto fs = NewPosixFileSystem();
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "door32.sys", kDoor32).Succeeded());
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "target.dat", kOldDrop).Succeeded());
  fsys::create_symlink(dir / "target.dat", dir / "link.dat");
  fsys::create_symlink(dir / "nowhere.dat", dir / "dangling.dat");
  ASSERT_EQ(::mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
  fsys::create_directory(dir / "sub");

  EXPECT_EQ(RunOn(*fs, {"door32", dir / "door32.sys", dir / "link.dat"}).status, 0);
  EXPECT_TRUE(fsys::is_symlink(dir / "link.dat"));
  std::string target;
  ASSERT_TRUE(fs->ReadWhole(dir / "target.dat", &target).Succeeded());
  EXPECT_EQ(target, kDoorDrop);
  EXPECT_EQ(RunOn(*fs, {"door32", dir / "door32.sys", dir / "new.dat"}).status, 0);

  const struct {
    std::string out;
    std::string why;
  } refused[] = {
      {dir / "fifo.dat", "not a regular file"},
      {dir / "dangling.dat", "not a regular file"},
      {dir / "sub", "Is a directory"},
  };
  for (const auto& c : refused) {
    Outcome run = RunOn(*fs, {"door32", dir / "door32.sys", c.out});
    EXPECT_EQ(run.status, 2) << c.out;
    EXPECT_EQ(run.err, "spelstak-drop: cannot write " + c.out + ": " + c.why + "\n");
  }
  EXPECT_TRUE(fsys::is_fifo(dir / "fifo.dat"));
  EXPECT_TRUE(fsys::is_symlink(dir / "dangling.dat"));
  EXPECT_FALSE(fsys::exists(dir / "nowhere.dat"));
  EXPECT_EQ(fs->KindOf("/dev/null"), FileKind::kOther);
}

// A file system whose every read runs out of memory.
class OutOfMemoryFileSystem : public FileSystemWrapper {
 public:
  using FileSystemWrapper::FileSystemWrapper;
  Status ReadWhole(const std::string&, std::string*) override { throw std::bad_alloc(); }
};

TEST(DropCommand, AnAllocationFailureIsOneLine) {
  MemDisk disk;
  DiskFileSystem memory(disk);
  disk.Put("door32.sys", kDoor32);
  disk.Put("OUT", kOldDrop);
  OutOfMemoryFileSystem fs(memory);
  Outcome run = RunOn(fs, {"door32", "door32.sys", "OUT"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "spelstak-drop: out of memory\n");
  EXPECT_EQ(disk.File("OUT"), kOldDrop);
}

}  // namespace
}  // namespace spelstak::drop
