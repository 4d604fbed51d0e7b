// cmake --install into a temporary prefix: the executables, the manual
// pages, the demo data and the guides where a sysop looks for them; then a
// call through the installed bridge and the installed door on the installed
// demo data (the caller reads the instructions and quits).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/door_process.h"
#include "support/config_file.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

namespace fs = std::filesystem;

class InstalledPrefix {
 public:
  InstalledPrefix() {
    char pattern[] = "/tmp/spelstak-prefix-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return;
    path_ = pattern;
    std::string command = std::string("'" SPELSTAK_CMAKE "' --install '" SPELSTAK_BUILD_DIR "' --prefix '") + path_ +
                          "' >'" + path_ + "/install.log' 2>&1";
    installed_ = std::system(command.c_str()) == 0;
  }
  ~InstalledPrefix() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  bool Installed() const { return installed_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  bool installed_ = false;
};

// The relative links "](target)" of the markdown files in `dir` that lead
// to no installed file (an anchor after '#' is not checked).
std::vector<std::string> BrokenLinks(const std::string& dir) {
  std::vector<std::string> broken;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".md") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    for (size_t at = text.find("]("); at != std::string::npos; at = text.find("](", at + 2)) {
      const size_t end = text.find(')', at);
      if (end == std::string::npos) break;
      const std::string link = text.substr(at + 2, end - at - 2);
      const std::string target = link.substr(0, link.find('#'));
      if (target.empty() || target.find("://") != std::string::npos) continue;
      if (!fs::exists(fs::path(dir) / target)) broken.push_back(entry.path().filename().string() + ": " + target);
    }
  }
  return broken;
}

const char kDorInfo[] =
    "The Board\r\nJOHN\r\nSMITH\r\nCOM1\r\n9600 BAUD,N,8,1\r\n0\r\nJANE\r\nDOE\r\nTallowfen\r\n0\r\n10\r\n45\r\n-1\r\n";

TEST(Install, PutsEachPieceInPlaceAndTheInstalledDoorPlays) {
  InstalledPrefix prefix;
  ASSERT_TRUE(prefix.Installed());
  for (const char* file :
       {"bin/spelstak", "bin/spelstak-drop", "bin/spelstak-words", "bin/spelstak-setup", "bin/spelstak-players"})
    EXPECT_EQ(::access((prefix / file).c_str(), X_OK), 0) << file;
  for (const char* file :
       {"share/man/man1/spelstak.1", "share/man/man1/spelstak-drop.1", "share/man/man1/spelstak-words.1",
        "share/man/man1/spelstak-setup.1", "share/man/man1/spelstak-players.1", "share/spelstak/SPELSTAK.cfg",
        "share/spelstak/SPELSTAK.INS", "share/spelstak/SPELSTAK.dat", "share/doc/spelstak/README.md"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  // The demo data is installed without a lock file of a run in the source tree.
  EXPECT_FALSE(fs::exists(prefix / "share/spelstak/SPELSTAK.LCK"));
  EXPECT_FALSE(fs::exists(prefix / "share/spelstak/SPELSTAK.NAM"));
  // Every guide, and every per-board example executable as it stands in the source.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(SPELSTAK_SOURCE_DIR "/docs", ec)) {
    if (entry.path().extension() != ".md") continue;
    EXPECT_TRUE(fs::is_regular_file(prefix / ("share/doc/spelstak/" + entry.path().filename().string())))
        << entry.path();
  }
  EXPECT_EQ(BrokenLinks(prefix / "share/doc/spelstak"), std::vector<std::string>{});
  for (const auto& entry : fs::directory_iterator(SPELSTAK_SOURCE_DIR "/examples", ec)) {
    const std::string installed = prefix / ("share/spelstak/examples/" + entry.path().filename().string());
    EXPECT_TRUE(fs::is_regular_file(installed)) << installed;
    EXPECT_EQ(::access(installed.c_str(), X_OK), ::access(entry.path().c_str(), X_OK)) << installed;
  }

  e2e::DoorProcess door;
  ASSERT_TRUE(door.Ready());
  for (const char* file : {"SPELSTAK.INS", "SPELSTAK.dat"})
    fs::copy_file(prefix / (std::string("share/spelstak/") + file), door.Dir() + "/" + file);
  door.WriteFile("DORINFO1.DEF", kDorInfo);
  door.WriteFile(
      "door.cfg",
      ConfigFile{}.FirstLine("unused").Sysop("john", "smith").Drop(door.Dir() + "/SFDOORS.DAT").EndMark().Text());
  ASSERT_TRUE(door.Start(prefix / "bin/spelstak-drop", {"dorinfo", "DORINFO1.DEF", "SFDOORS.DAT"}));
  ASSERT_EQ(door.WaitExit(), 0) << door.Stderr();

  ASSERT_TRUE(door.Start(prefix / "bin/spelstak", {"door.cfg"}));
  ASSERT_TRUE(door.ReadUntil("to continue...")) << Escaped(door.received);
  door.Send(";;i\r");  // past the welcome and the statistics, then the instructions
  ASSERT_TRUE(door.ReadUntil("SPELLSTAKE - HOW TO PLAY")) << Escaped(door.received);
  // Each page's question ends the pager, each pause is passed, then (after
  // the release banner's five seconds) "q" at the menu.
  size_t pos = door.received.find("SPELLSTAKE - HOW TO PLAY");
  bool quit = false;
  for (int idle = 0; idle < 40 && !quit;) {
    size_t end = door.received.find("to end.", pos), pause = door.received.find("to continue...", pos);
    size_t menu = door.received.find("What will it be? ", pos);
    if (menu != std::string::npos) {
      door.Send("q\r");
      quit = true;
    } else if (end != std::string::npos) {
      door.Send("e\r");
      pos = end + 1;
    } else if (pause != std::string::npos) {
      door.Send("\r");
      pos = pause + 1;
    } else if (!door.ReadMore(0.5)) {
      ++idle;
    }
  }
  ASSERT_TRUE(quit) << Escaped(door.received.substr(pos));
  if (door.ReadUntil("(Y/n) ?", pos, 3)) door.Send("N\r");
  EXPECT_EQ(door.WaitExit(), 0);
  EXPECT_EQ(door.received.find('\x1b'), std::string::npos);  // DORINFO graphics 0: a plain caller
  EXPECT_NE(door.ReadFile("SPELSTAK.PLY").find("JANE DOE"), std::string::npos);
}

}  // namespace
}  // namespace spelstak
