// A save on a full disk: the data directory is a small tmpfs (skipped where
// the test may not mount one) filled up to the last page, so the players
// file's rewrite finds no room for its temporary while the error log's line
// still fits in the log's last page. The call ends through the error trap
// with its log line (error 61), and every file is as it was.
#include <sys/mount.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/door_process.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

// A tmpfs mounted over `dir` for as long as the object lives.
struct SmallDisk {
  explicit SmallDisk(const std::string& dir) : dir_(dir) {
    mounted = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallDisk() {
    if (mounted) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  // Fills what is left with a file of its own.
  void Fill() const {
    std::FILE* f = std::fopen((dir_ + "/FILLER").c_str(), "wb");
    if (!f) return;
    std::setvbuf(f, nullptr, _IONBF, 0);
    const std::string page(4096, 'f');
    while (std::fwrite(page.data(), 1, page.size(), f) == page.size()) {
    }
    while (std::fputc('f', f) != EOF) {
    }
    std::fclose(f);
  }
  bool mounted = false;

 private:
  std::string dir_;
};

TEST(FullDisk, ASaveOnAFullDiskEndsInTheTrapWithEveryFileIntact) {
  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  SmallDisk disk(door.Dir());
  if (!disk.mounted) GTEST_SKIP() << "no tmpfs may be mounted here";
  const std::string files[][2] = {{"SPELSTAK.CFG", ConfigFile{}.FirstLine("node").Drop(door.Path("DROP.SYS")).Text()},
                                  {"DROP.SYS", "1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n45\r\n\r\n\r\nFALSE\r\n10\r\n"},
                                  {"SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n"},
                                  {"SPELSTAK.PLY",
                                   " 2 \r\nPosition Open,0,12-01-2026\r\nPosition Open,0,12-01-2026\r\n"
                                   "Sysop, 2500,12-01-2026\r\nBob Roe, 3100,12-20-2026\r\n"},
                                  {"SPELSTAK.ERR", "Spellstake ERROR 53 at line 0 on 12-01-2026 at 10:00:00\r\n"}};
  for (const auto& [name, bytes] : files) door.WriteFile(name, bytes);
  disk.Fill();
  door.Send("\r\rQ\rN\r");
  ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {door.Path("SPELSTAK.CFG")}));
  EXPECT_EQ(door.WaitExit(20), 1) << door.Stderr();
  const std::string log = door.ReadFile("SPELSTAK.ERR");
  EXPECT_EQ(Occurrences(log, "Spellstake ERROR 61 at line 0 on "), 1) << Escaped(log);
  EXPECT_EQ(log.rfind(files[4][1], 0), 0u) << Escaped(log);
  EXPECT_NE(door.received.find("Please notify SYSOP of Program failure in Spellstake"), std::string::npos);
  for (const auto& [name, bytes] : files) {
    if (name == "SPELSTAK.ERR") continue;
    EXPECT_EQ(Escaped(door.ReadFile(name)), Escaped(bytes)) << name;
  }
  for (const auto& entry : std::filesystem::directory_iterator(door.Dir()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace spelstak
