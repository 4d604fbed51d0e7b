// The built door as a child process for end-to-end tests: its own temporary
// data directory, COM port 1 on a pseudo-terminal whose master side the test
// holds (SPELSTAK_COM1 = the slave), stdin and stdout not terminals (so the
// console is headless). Reads wait against a deadline, never a fixed sleep;
// the destructor kills a child still running and removes the directory.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace spelstak::e2e {

class DoorProcess {
 public:
  using Clock = std::chrono::steady_clock;

  DoorProcess() {
    char pattern[] = "/tmp/spelstak-e2e-XXXXXX";
    dir_ = ::mkdtemp(pattern) ? pattern : "";
    OpenLine();
  }
  // Another node of a multi-line board: a line of its own in the data
  // directory `sharedDir` of a first DoorProcess, which removes it.
  explicit DoorProcess(std::string sharedDir) : dir_(std::move(sharedDir)), ownsDir_(false) { OpenLine(); }
  ~DoorProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    std::error_code ec;
    if (ownsDir_ && !dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  DoorProcess(const DoorProcess&) = delete;
  DoorProcess& operator=(const DoorProcess&) = delete;

 private:
  void OpenLine() {
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) == 0) {
      slaveName_ = name;
      termios t{};
      ::tcgetattr(slave_, &t);
      ::cfmakeraw(&t);
      ::tcsetattr(slave_, TCSANOW, &t);
    }
  }

 public:
  bool Ready() const { return !dir_.empty() && master_ >= 0; }
  const std::string& Dir() const { return dir_; }
  const std::string& SlaveName() const { return slaveName_; }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Starts `binary` with `args` in the data directory.
  bool Start(const std::string& binary, const std::vector<std::string>& args) {
    pid_ = ::fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      if (::chdir(dir_.c_str()) != 0) ::_exit(126);
      ::setenv("SPELSTAK_COM1", slaveName_.c_str(), 1);
      int devnull = ::open("/dev/null", O_RDWR);
      ::dup2(devnull, 0);
      ::dup2(devnull, 1);
      ::dup2(devnull, 2);
      ::close(master_);
      ::close(slave_);
      std::vector<char*> argv{const_cast<char*>(binary.c_str())};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(binary.c_str(), argv.data());
      ::_exit(127);
    }
    return true;
  }

  // The caller types.
  void Send(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }

  // Reads what arrives until `text` has been received after position `from`
  // (true) or the deadline passes (false).
  bool ReadUntil(const std::string& text, size_t from = 0, double seconds = 10) {
    auto deadline = After(seconds);
    while (received.find(text, from) == std::string::npos) {
      if (!ReadSome(deadline)) return false;
    }
    return true;
  }

  // Reads what arrives within `seconds`; false when nothing came.
  bool ReadMore(double seconds) { return ReadSome(After(seconds)); }

  // Waits for the child to end, reading what it still sends; its exit status,
  // or -1 when it is still running at the deadline.
  int WaitExit(double seconds = 10) {
    auto deadline = After(seconds);
    int status = 0;
    while (Clock::now() < deadline) {
      pid_t r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        pid_ = -1;
        while (ReadSome(Clock::now() + std::chrono::milliseconds(50))) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      ReadSome(std::min(deadline, Clock::now() + std::chrono::milliseconds(50)));
    }
    return -1;
  }

  std::string received;  // every byte the caller has received

 private:
  static Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }

  // One poll() up to `deadline` and one read; false when nothing came.
  bool ReadSome(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() < 0) return false;
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0 || !(p.revents & POLLIN)) return false;
    char buf[4096];
    ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) return false;
    received.append(buf, static_cast<size_t>(n));
    return true;
  }

  std::string dir_;
  bool ownsDir_ = true;
  std::string slaveName_;
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
};

}  // namespace spelstak::e2e
