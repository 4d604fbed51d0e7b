// The sysop's terminal after the door: whatever way the run ends, the
// terminal the door was started on gets its settings back. The door runs with
// stdin/stdout on a pseudo-terminal (the test holds both sides, so it can read
// the settings after the door has gone). With curses, the door's last screen
// is printed again after curses gives the terminal back; with the caller on
// stdio the console is headless and curses never touches the terminal.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "support/fakes.h"
#include "unit/platform/temp_dir.h"

namespace spelstak {
namespace {

using SteadyClock = std::chrono::steady_clock;

class DoorOnATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    winsize size{25, 80, 0, 0};
    ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    ASSERT_EQ(::tcgetattr(slave_, &before_), 0);
  }
  void TearDown() override {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    ::close(master_);
    ::close(slave_);
  }

  // Starts the door with `comVar` (SPELSTAK_COM<n>) set to `device` when given.
  void Start(const char* device, const char* comVar = "SPELSTAK_COM1") {
    child_ = ::fork();
    ASSERT_GE(child_, 0);
    if (child_ == 0) {
      ::setsid();
      ::dup2(slave_, 0);
      ::dup2(slave_, 1);
      int err = ::open((dir_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (err >= 0) ::dup2(err, 2);
      ::close(master_);
      ::close(slave_);
      if (::chdir(dir_.path().c_str()) != 0) ::_exit(126);
      ::setenv("TERM", "xterm", 1);
      ::setenv("LC_ALL", "C.UTF-8", 1);
      if (device) ::setenv(comVar, device, 1);
      ::execl(SPELSTAK_BINARY, SPELSTAK_BINARY, (dir_ / "SPELSTAK.CFG").c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }

  // Reads the terminal until `text` has come after `from` or the deadline
  // passes.
  bool Receives(const std::string& text, size_t from = 0, int seconds = 10) {
    auto deadline = SteadyClock::now() + std::chrono::seconds(seconds);
    while (received_.find(text, from) == std::string::npos) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
      if (left < 0) return false;
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left)) <= 0) return false;
      char buf[4096];
      ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) return false;
      received_.append(buf, static_cast<size_t>(n));
    }
    return true;
  }

  // The exit status, reading the terminal meanwhile; -1 at the deadline.
  int ExitStatus() {
    auto deadline = SteadyClock::now() + std::chrono::seconds(10);
    while (SteadyClock::now() < deadline) {
      int status = 0;
      if (::waitpid(child_, &status, WNOHANG) == child_) {
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      Receives("\x01never\x01", 0, 0);
      ::poll(nullptr, 0, 20);
    }
    return -1;
  }

  void ExpectSettingsAsBefore() {
    termios after{};
    ASSERT_EQ(::tcgetattr(slave_, &after), 0);
    EXPECT_EQ(after.c_lflag, before_.c_lflag);
    EXPECT_EQ(after.c_iflag, before_.c_iflag);
    EXPECT_EQ(after.c_oflag, before_.c_oflag);
  }

  void CallerOnStdio(const std::string& port) {
    std::ofstream(dir_ / "SPELSTAK.CFG", std::ios::binary)
        << "Spellstake test node\r\nSPITFIRE\r\nThe Test Board\r\nJohn\r\nSmith\r\n" +
               (dir_ / "SFDOORS.DAT") + "\r\n60\r\nNONE\r\nNONE\r\nU\r\n--\r\n";
    std::ofstream(dir_ / "SFDOORS.DAT", std::ios::binary)
        << "1\r\nJane Doe\r\nx\r\nx\r\n2400\r\n" + port + "\r\n45\r\nx\r\nx\r\nFALSE\r\n10\r\n";
    Start("stdio", ("SPELSTAK_COM" + port).c_str());
    ASSERT_TRUE(Receives("Press [Enter] to continue... ")) << Escaped(received_);
    termios during{};
    ASSERT_EQ(::tcgetattr(slave_, &during), 0);
    EXPECT_FALSE(during.c_lflag & ICANON);
    ASSERT_EQ(::kill(child_, SIGHUP), 0);
    EXPECT_EQ(ExitStatus(), 0);
    ExpectSettingsAsBefore();
    EXPECT_EQ(received_.find("\x1b[?1049h"), std::string::npos) << "curses started on the caller's line";
  }

  TempDir dir_;
  int master_ = -1, slave_ = -1;
  pid_t child_ = -1;
  termios before_{};
  std::string received_;
};

// No configuration file: the error trap's screen, a failing exit status, and
// the terminal as it was, with the last screen readable on it.
TEST_F(DoorOnATerminal, CursesConsoleGivesTheTerminalBackAfterAFailure) {
  Start(nullptr);
  EXPECT_NE(ExitStatus(), 0);
  ExpectSettingsAsBefore();
  ASSERT_TRUE(Receives("\x1b[?1049l")) << Escaped(received_);
  EXPECT_TRUE(Receives("Spellstake", received_.rfind("\x1b[?1049l"))) << Escaped(received_);
}

// The caller on the door's own stdin/stdout (any COM port, 1 or 12): no
// curses at all, the raw mode of the line undone when the door ends on a
// hang-up signal.
TEST_F(DoorOnATerminal, CallerOnStdioLeavesTheConsoleHeadless) {
  CallerOnStdio("1");
}
TEST_F(DoorOnATerminal, CallerOnStdioOfATwoDigitPortLeavesTheConsoleHeadless) {
  CallerOnStdio("12");
}

}  // namespace
}  // namespace spelstak
