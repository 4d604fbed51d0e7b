// The caller's line as the built door meets it: a caller on a stdio socket
// who half-closes it (shutdown(SHUT_WR), as socat and nc -N do) is gone at
// once, as after a hang-up (the door still running 10 s later fails the
// test: a hang check, not a speed figure; unmended it waited a minute); and
// a SPELSTAK_COM1 device that cannot carry a caller ends the call at the open.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "e2e/door_process.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

const char kDropFile[] = "1\r\nJane Doe\r\n\r\n\r\n2400\r\n1\r\n45\r\n\r\n\r\nFALSE\r\n10\r\n";

void LayOutCall(e2e::DoorProcess& door) {
  door.WriteFile("SPELSTAK.CFG", "node\r\nSPITFIRE\r\nThe Board\r\nJohn\r\nSmith\r\n" + door.Path("DROP.SYS") +
                                     "\r\n60\r\nNONE\r\nNONE\r\nU\r\n");
  door.WriteFile("DROP.SYS", kDropFile);
  door.WriteFile("SPELSTAK.dat", " 1 \r\n0,BANANA,John Smith\r\n");
}

// The door started with its stdin and stdout on one end of a socket pair
// (COM 1 "stdio"), the caller on the other.
class DoorOnSocket {
 public:
  explicit DoorOnSocket(const e2e::DoorProcess& data) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::chdir(data.Dir().c_str()) != 0) ::_exit(126);
      ::dup2(ends_[1], 0);
      ::dup2(ends_[1], 1);
      int err = ::open(data.Path("stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (err >= 0) ::dup2(err, 2);
      ::close(ends_[0]);
      ::close(ends_[1]);
      ::setenv("SPELSTAK_COM1", "stdio", 1);
      const std::string config = data.Path("SPELSTAK.CFG");
      ::execl(SPELSTAK_BINARY, SPELSTAK_BINARY, config.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(ends_[1]);
    ends_[1] = -1;
  }
  ~DoorOnSocket() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (ends_[0] >= 0) ::close(ends_[0]);
  }
  DoorOnSocket(const DoorOnSocket&) = delete;
  DoorOnSocket& operator=(const DoorOnSocket&) = delete;

  bool Started() const { return pid_ > 0; }
  void Send(const std::string& bytes) {
    ASSERT_EQ(::write(ends_[0], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void HalfClose() { ::shutdown(ends_[0], SHUT_WR); }

  // Reads until `text` has come (true) or `seconds` pass.
  bool ReadUntil(const std::string& text, double seconds = 10) {
    auto deadline = Clock::now() + Seconds(seconds);
    while (received.find(text) == std::string::npos)
      if (!ReadSome(deadline)) return false;
    return true;
  }
  // The door's exit status, reading what it still sends; -1 when it is still
  // running after `seconds`.
  int WaitExit(double seconds) {
    auto deadline = Clock::now() + Seconds(seconds);
    while (Clock::now() < deadline) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      ReadSome(std::min(deadline, Clock::now() + std::chrono::milliseconds(50)));
    }
    return -1;
  }

  std::string received;

 private:
  using Clock = std::chrono::steady_clock;
  static Clock::duration Seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
  }
  // One wait for bytes up to `deadline`; false when none came by then.
  bool ReadSome(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd p{ends_[0], POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buf[4096];
    ssize_t n = ::read(ends_[0], buf, sizeof buf);
    if (n <= 0) {
      ::poll(nullptr, 0, 10);  // the door has closed its end: nothing more comes
      return false;
    }
    received.append(buf, static_cast<size_t>(n));
    return true;
  }

  int ends_[2] = {-1, -1};
  pid_t pid_ = -1;
};

TEST(CallerLine, AHalfClosedSocketEndsTheCallAtOnce) {
  e2e::DoorProcess data{e2e::DoorOptions{.callerLine = false}};
  ASSERT_TRUE(data.Ready());
  LayOutCall(data);
  DoorOnSocket door(data);
  ASSERT_TRUE(door.Started());
  ASSERT_TRUE(door.ReadUntil("to continue...")) << Escaped(door.received);
  door.Send("\r\r");
  ASSERT_TRUE(door.ReadUntil("What will it be?")) << Escaped(door.received);
  door.HalfClose();
  int status = door.WaitExit(10);
  EXPECT_NE(status, -1) << "still running 10 s after the caller half-closed the line";
  EXPECT_EQ(status, 0) << data.ReadFile("stderr.txt");
  EXPECT_EQ(data.ReadFile("SPELSTAK.BAD").rfind("Jane Doe Dropped Carrier on ", 0), 0u);
  EXPECT_NE(data.ReadFile("SPELSTAK.PLY").find("Jane Doe,"), std::string::npos);
  EXPECT_FALSE(data.FileExists("SPELSTAK.ERR")) << data.ReadFile("SPELSTAK.ERR");
}

// A device that is not a terminal, a socket or a FIFO (whose bytes, for a
// regular file, would become the caller's typing) is error 57 at the open,
// its detail line under the log line; the call does not run on unseen.
TEST(CallerLine, ADeviceThatIsNoLineEndsTheCallAtTheOpen) {
  e2e::DoorProcess setup;
  ASSERT_TRUE(setup.Ready());
  LayOutCall(setup);
  setup.WriteFile("typing.txt", "\r\rq\rN\r");
  // An empty value is set, and names no device.
  for (const std::string& device :
       {std::string("/dev/null"), std::string("/dev/zero"), setup.Path("typing.txt"), std::string()}) {
    e2e::DoorProcess door{e2e::DoorOptions{.sharedDir = setup.Dir(), .environment = {{"SPELSTAK_COM1", device}}}};
    ASSERT_TRUE(door.Start(SPELSTAK_BINARY, {door.Path("SPELSTAK.CFG")}));
    EXPECT_EQ(door.WaitExit(10), 1) << device;
    const std::string log = door.ReadFile("SPELSTAK.ERR");
    EXPECT_NE(log.find("Spellstake ERROR 57 at line 0 on "), std::string::npos) << Escaped(log);
    const std::string opened = device.empty() ? "cannot open" : "cannot open " + device;
    EXPECT_NE(log.find("\r\n  " + opened + ": not a terminal, socket or FIFO\r\n"), std::string::npos) << Escaped(log);
    EXPECT_EQ(door.received, "") << device;
    std::filesystem::remove(door.Path("SPELSTAK.ERR"));
  }
  EXPECT_FALSE(setup.FileExists("SPELSTAK.PLY"));
}

}  // namespace
}  // namespace spelstak
