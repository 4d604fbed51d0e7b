// Where the data directory's lock is taken: beside the file a locked change
// really writes, links followed, so two boards sharing one players file
// through a link wait for each other.
#include "door/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fakes.h"
#include "unit/platform/temp_dir.h"

namespace spelstak {
namespace {

TEST(DataFiles, LockIsTakenWhereTheLinkedFileReallyIs) {
  TempDir dir;
  std::filesystem::create_directories(dir / "shared");
  std::filesystem::create_directories(dir / "board");
  auto fs = NewPosixFileSystem();
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "shared/SPELSTAK.PLY", " 2 \r\n").Succeeded());
  std::filesystem::create_symlink("../shared/SPELSTAK.PLY", dir / "board/SPELSTAK.PLY");
  FakeMachine m;
  Platform platform{m.console, m.serial, m.clock, m.random, *fs};
  DoorCall call(platform);
  const std::string shared = std::filesystem::canonical(dir / "shared").string();
  EXPECT_EQ(LockFileFor(call, dir / "board/SPELSTAK.PLY"), shared + "/SPELSTAK.LCK");
  EXPECT_EQ(LockFileFor(call, dir / "shared/SPELSTAK.PLY"), shared + "/SPELSTAK.LCK");
  // A file not linked anywhere keeps the lock beside it.
  const std::string board = std::filesystem::canonical(dir / "board").string();
  ASSERT_TRUE(fs->ReplaceAtomically(dir / "board/SPELSTAK.DAY", "").Succeeded());
  EXPECT_EQ(LockFileFor(call, dir / "board/SPELSTAK.DAY"), board + "/SPELSTAK.LCK");
}

}  // namespace
}  // namespace spelstak
