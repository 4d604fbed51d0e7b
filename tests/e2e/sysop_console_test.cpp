// The built door as a sysop runs it: its console on one pseudo-terminal (the
// child's stdin/stdout, TERM=xterm, drawn by curses; the test reads and drops
// what it draws) and COM 1 on another (SPELSTAK_COM1 names its slave; the
// test is the caller at the master). The sysop presses F10 on the console at
// the welcome screen's pause; the caller must get the recall notice and the
// closing lines, and the door must end. Every wait has a deadline; the child
// is killed in teardown if it is still running.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "unit/platform/temp_dir.h"

namespace spelstak {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

Deadline In(int seconds) { return std::chrono::steady_clock::now() + std::chrono::seconds(seconds); }

int MillisecondsTo(Deadline deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

void WriteFile(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

class SysopConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    char consoleName[128], lineName[128];
    ASSERT_EQ(::openpty(&consoleMaster_, &consoleSlave_, consoleName, nullptr, &size), 0);
    ASSERT_EQ(::openpty(&lineMaster_, &lineSlave_, lineName, nullptr, nullptr), 0);
    lineName_ = lineName;

    WriteFile(dir_ / "SPELSTAK.CFG",
              "Spellstake test node\r\nSPITFIRE\r\nThe Test Board\r\nJohn\r\nSmith\r\n" + (dir_ / "SFDOORS.DAT") +
                  "\r\n60\r\nNONE\r\nNONE\r\nU\r\n--\r\n");
    WriteFile(dir_ / "SFDOORS.DAT",
              "1\r\nJane Doe\r\nx\r\nx\r\n2400\r\n1\r\n45\r\nx\r\nx\r\nFALSE\r\n10\r\n");
  }

  void TearDown() override {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    for (int fd : {consoleMaster_, consoleSlave_, lineMaster_, lineSlave_})
      if (fd >= 0) ::close(fd);
  }

  // Starts the door with `commandLine` (by default the configuration file,
  // a remote call).
  void StartDoor(std::string commandLine = "") {
    if (commandLine.empty()) commandLine = dir_ / "SPELSTAK.CFG";
    child_ = ::fork();
    ASSERT_GE(child_, 0);
    if (child_ == 0) {
      ::setsid();
      ::dup2(consoleSlave_, 0);
      ::dup2(consoleSlave_, 1);
      int err = ::open((dir_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (err >= 0) ::dup2(err, 2);
      for (int fd : {consoleMaster_, consoleSlave_, lineMaster_, lineSlave_}) ::close(fd);
      if (::chdir(dir_.path().c_str()) != 0) ::_exit(126);
      ::setenv("TERM", "xterm", 1);
      ::setenv("SPELSTAK_COM1", lineName_.c_str(), 1);
      ::execl(SPELSTAK_BINARY, SPELSTAK_BINARY, commandLine.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // The door holds the slaves now; the test keeps only the masters.
    ::close(consoleSlave_);
    ::close(lineSlave_);
    consoleSlave_ = lineSlave_ = -1;
  }

  // Reads both masters (the console's bytes in console_, the caller's in
  // caller_) until the caller has received `text` or the deadline passes.
  bool CallerReceives(const std::string& text, Deadline deadline) {
    for (;;) {
      if (caller_.find(text) != std::string::npos) return true;
      int wait = MillisecondsTo(deadline);
      if (wait == 0) return false;
      struct pollfd fds[2] = {{consoleMaster_, POLLIN, 0}, {lineMaster_, POLLIN, 0}};
      if (::poll(fds, 2, wait) < 0) return false;
      char buf[4096];
      if (fds[0].revents & POLLIN) {
        ssize_t n = ::read(consoleMaster_, buf, sizeof buf);
        if (n > 0) console_.append(buf, static_cast<size_t>(n));
      }
      if (fds[1].revents & POLLIN) {
        ssize_t n = ::read(lineMaster_, buf, sizeof buf);
        if (n > 0) caller_.append(buf, static_cast<size_t>(n));
      }
      // A slave not yet opened (or closed) reads as a hang-up: wait a little.
      if ((fds[0].revents | fds[1].revents) & (POLLHUP | POLLERR)) ::poll(nullptr, 0, 10);
    }
  }

  // Reads on until the sysop's terminal has been sent `text` (within one
  // curses write) or the deadline passes.
  bool ConsoleShows(const std::string& text, Deadline deadline) {
    while (console_.find(text) == std::string::npos) {
      if (MillisecondsTo(deadline) == 0) return false;
      CallerReceives("\x01never\x01", std::min(deadline, In(0) + std::chrono::milliseconds(50)));
    }
    return true;
  }

  // The child's exit status, or -1 when it is still running at the deadline
  // (the console is drained meanwhile so the door never blocks on it).
  int ExitStatus(Deadline deadline) {
    for (;;) {
      int status = 0;
      pid_t done = ::waitpid(child_, &status, WNOHANG);
      if (done == child_) {
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (MillisecondsTo(deadline) == 0) return -1;
      CallerReceives("\x01never\x01", In(0) + std::chrono::milliseconds(20));
    }
  }

  void HangUp(int signal) {
    StartDoor();
    const std::string pause = "Press [Enter] to continue... ";
    ASSERT_TRUE(CallerReceives(pause, In(10))) << "caller got: " << caller_ << "\nstderr: " << Stderr();
    ASSERT_EQ(::kill(child_, signal), 0);
    EXPECT_EQ(ExitStatus(In(10)), 0) << Stderr();
    CallerReceives("\x01never\x01", In(0) + std::chrono::milliseconds(50));  // anything left on the line
    EXPECT_EQ(caller_.substr(caller_.find(pause) + pause.size()), "");
    std::ifstream log(dir_ / "SPELSTAK.BAD");
    std::string line;
    std::getline(log, line);
    EXPECT_EQ(line.rfind("Jane Doe Dropped Carrier on ", 0), 0u) << line;
  }

  std::string Stderr() {
    std::ifstream in(dir_ / "stderr.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TempDir dir_;
  int consoleMaster_ = -1, consoleSlave_ = -1, lineMaster_ = -1, lineSlave_ = -1;
  std::string lineName_;
  pid_t child_ = -1;
  std::string caller_;
  std::string console_;
};

TEST_F(SysopConsole, FTenSendsTheCallerBackWithTheClosingLines) {
  StartDoor();
  ASSERT_TRUE(CallerReceives("Press [Enter] to continue...", In(10)))
      << "caller got: " << caller_ << "\nstderr: " << Stderr();

  const std::string f10 = "\x1b[21~";  // xterm's F10
  ASSERT_EQ(::write(consoleMaster_, f10.data(), f10.size()), static_cast<ssize_t>(f10.size()));

  const std::string closing = "Please wait for the BBS to reload . . .\r\n\r";
  ASSERT_TRUE(CallerReceives(closing, In(10))) << "caller got: " << caller_ << "\nstderr: " << Stderr();
  EXPECT_EQ(ExitStatus(In(10)), 0) << Stderr();

  size_t pause = caller_.find("Press [Enter] to continue...");
  std::string tail = caller_.substr(pause + 29);
  std::string expected = "\r\n\r\r\n\r" + std::string(11, ' ') +
                         "Sysop has requested that you return to The Test Board . . .\r\n\r\r\n\r"
                         "Closing the Spellstake DOOR . . .\r\n\r"
                         "Returning to The Test Board.\r\n\r" +
                         closing;
  EXPECT_EQ(tail, expected);
}

// A BBS taking the line back signals the door: read as a lost carrier at the
// next check, so the door logs the drop, finishes without waiting for anyone
// and sends the caller nothing more.
TEST_F(SysopConsole, HangUpSignalIsALostCarrier) { HangUp(SIGHUP); }
TEST_F(SysopConsole, TerminateSignalIsALostCarrier) { HangUp(SIGTERM); }

// A local call has no carrier: the same signals (the sysop's window closed, a
// kill) end it at the next check, saving the record and logging no drop.
TEST_F(SysopConsole, TerminateSignalEndsALocalCall) {
  StartDoor("LOCAL");
  ASSERT_TRUE(ConsoleShows("to continue...", In(10))) << Stderr();
  ASSERT_EQ(::kill(child_, SIGTERM), 0);
  EXPECT_EQ(ExitStatus(In(10)), 0) << Stderr();
  std::ifstream players(dir_ / "SPELSTAK.PLY");
  std::string contents(std::istreambuf_iterator<char>(players), {});
  EXPECT_NE(contents.find("John Smith"), std::string::npos) << contents;
  EXPECT_FALSE(std::ifstream(dir_ / "SPELSTAK.BAD").good());
  EXPECT_EQ(caller_, "");  // nothing ever went to the line
}

}  // namespace
}  // namespace spelstak
