// The built door run as the board's own user (nobody, through setpriv or
// runuser from root). On a data directory laid out the old way, the words
// file copied in as root, the door refuses the call before the welcome
// (error 70, the file and the user named) instead of losing the caller's
// result at the first save. On a directory spelstak-setup made for that
// user, the sysop's local test game (runuser, as the guide has it) runs to
// its close and saves, also after the sysop's tools ran there as root. All
// need root, setpriv and runuser, or are skipped.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/door_process.h"
#include "e2e/tool_process.h"

namespace spelstak {
namespace {

const char kSetpriv[] = "/usr/bin/setpriv";
const char kRunuser[] = "/usr/sbin/runuser";

class BoardUser : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0 || ::access(kSetpriv, X_OK) != 0 || ::access(kRunuser, X_OK) != 0 ||
        ::getpwnam("nobody") == nullptr)
      GTEST_SKIP() << "needs root, " << kSetpriv << ", " << kRunuser << " and the user nobody";
    nobody = *::getpwnam("nobody");
  }

  // The door started in `door`'s directory as nobody, as a board's service
  // does (setpriv) or as the guide's local game does (runuser). The built
  // door is copied into `reachable` first: the build tree may lie where
  // nobody cannot reach it (a clone in a directory of mode 700).
  static bool StartAsNobody(e2e::DoorProcess& door, const std::string& reachable, bool asTheGuideSays = false) {
    const std::string copy = reachable + "/spelstak-as-nobody";
    std::filesystem::copy_file(SPELSTAK_BINARY, copy, std::filesystem::copy_options::overwrite_existing);
    if (::chmod(copy.c_str(), 0755) != 0) return false;
    if (asTheGuideSays) return door.Start(kRunuser, {"-u", "nobody", "--", copy});
    return door.Start(kSetpriv, {"--reuid=nobody", "--regid=nogroup", "--clear-groups", copy});
  }

  // spelstak-setup makes `data` for nobody, as the guide has it.
  static void SetUpBoard(const std::string& data) {
    pid_t setup = ::fork();
    ASSERT_GE(setup, 0);
    if (setup == 0) {
      int devnull = ::open("/dev/null", O_WRONLY);
      ::dup2(devnull, 1);
      ::execl(SPELSTAK_SETUP_BINARY, SPELSTAK_SETUP_BINARY, data.c_str(), "--user", "nobody", "--sysop", "Ann Lee",
              "--nodes", "2", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(setup, &status, 0), setup);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  // The sysop's local test game in `data`, run as the guide says (runuser),
  // played to its close: it ends well and logs no error.
  static void PlayLocalGame(const std::string& data, const std::string& reachable) {
    e2e::DoorProcess door{e2e::DoorOptions{.sharedDir = data, .callerLine = false, .consoleOnTerminal = true}};
    ASSERT_TRUE(door.Ready());
    ASSERT_TRUE(StartAsNobody(door, reachable, /*asTheGuideSays=*/true));
    ASSERT_TRUE(door.ConsoleReadUntil("to continue...")) << door.Stderr();
    door.SendConsole(";;q\r");
    ASSERT_TRUE(door.ConsoleReadUntil("(Y/n) ?")) << door.Stderr();
    door.SendConsole("N\r");
    EXPECT_EQ(door.WaitExit(), 0) << door.Stderr();
    EXPECT_FALSE(door.FileExists("SPELSTAK.ERR")) << door.ReadFile("SPELSTAK.ERR");
  }

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static uid_t OwnerOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_uid : static_cast<uid_t>(-1);
  }

  passwd nobody{};
};

TEST_F(BoardUser, AWordsFileTheDoorCannotReplaceEndsTheCallBeforeTheWelcome) {
  e2e::DoorProcess door{e2e::DoorOptions{.callerLine = false}};
  ASSERT_TRUE(door.Ready());
  // The old guide's steps: the directory the board user's, the files copied in as root.
  ASSERT_EQ(::chown(door.Dir().c_str(), nobody.pw_uid, nobody.pw_gid), 0);
  ASSERT_EQ(::chmod(door.Dir().c_str(), 0755), 0);
  door.WriteFile("SPELSTAK.cfg",
                 "Local\r\nSPITFIRE\r\nThe Board\r\nJohn\r\nSmith\r\nDROP.SYS\r\n60\r\nNONE\r\nNONE\r\nU\r\n--\r\n");
  std::filesystem::copy_file(SPELSTAK_SOURCE_DIR "/demo/SPELSTAK.dat", door.Path("SPELSTAK.dat"));
  ::chmod(door.Path("SPELSTAK.dat").c_str(), 0644);

  ASSERT_TRUE(StartAsNobody(door, door.Dir()));
  EXPECT_EQ(door.WaitExit(), 1) << door.Stderr();
  const std::string log = door.ReadFile("SPELSTAK.ERR");
  const std::string dir = std::filesystem::canonical(door.Dir()).string();
  EXPECT_EQ(log.rfind("Spellstake ERROR 70 at line 0 on ", 0), 0u) << log;
  EXPECT_NE(log.find("\r\n  cannot write " + dir + "/SPELSTAK.dat: Permission denied (the door runs as nobody)\r\n"),
            std::string::npos)
      << log;
  // The sysop sees it on standard error too.
  EXPECT_NE(door.Stderr().find("cannot write " + dir + "/SPELSTAK.dat"), std::string::npos) << door.Stderr();
}

TEST_F(BoardUser, TheSysopsLocalGameRunsInADirectorySetUpForTheBoardUser) {
  e2e::DoorProcess made{e2e::DoorOptions{.callerLine = false}};
  ASSERT_TRUE(made.Ready());
  ASSERT_EQ(::chmod(made.Dir().c_str(), 0755), 0);
  const std::string data = made.Path("board");
  ASSERT_NO_FATAL_FAILURE(SetUpBoard(data));
  ASSERT_NO_FATAL_FAILURE(PlayLocalGame(data, made.Dir()));
  const std::string players = Contents(data + "/SPELSTAK.PLY");
  EXPECT_NE(players.find("Ann Lee"), std::string::npos) << players;
  EXPECT_EQ(OwnerOf(data + "/SPELSTAK.PLY"), nobody.pw_uid);
}

// The sysop's tools run as root in the board user's directory, before the
// first call and between calls: every file, lock file and directory they
// make or replace stays the board user's, so the calls after them play and
// save as before.
TEST_F(BoardUser, TheSysopsToolsRunAsRootLeaveEveryFileTheBoardUsers) {
  e2e::DoorProcess made{e2e::DoorOptions{.callerLine = false}};
  ASSERT_TRUE(made.Ready());
  ASSERT_EQ(::chmod(made.Dir().c_str(), 0755), 0);
  const std::string data = made.Path("board");
  ASSERT_NO_FATAL_FAILURE(SetUpBoard(data));
  ASSERT_EQ(e2e::RunToolIn(data, SPELSTAK_WORDS_BINARY, "add ZEBRAS"), 0);  // makes the lock file
  ASSERT_NO_FATAL_FAILURE(PlayLocalGame(data, made.Dir()));
  ASSERT_EQ(e2e::RunToolIn(data, SPELSTAK_PLAYERS_BINARY, "set 'Ann Lee' 9000"), 0);
  ASSERT_NO_FATAL_FAILURE(PlayLocalGame(data, made.Dir()));
  const std::string players = Contents(data + "/SPELSTAK.PLY");
  EXPECT_NE(players.find("Ann Lee,      9000,"), std::string::npos) << players;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
    EXPECT_EQ(OwnerOf(entry.path().string()), nobody.pw_uid) << entry.path();
}

}  // namespace
}  // namespace spelstak
