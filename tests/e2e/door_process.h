// The built door as a child process for end-to-end tests: its own temporary
// data directory (or another node's), COM port 1 on a pseudo-terminal whose
// master side the test holds (SPELSTAK_COM1 = the slave), and the sysop's
// console either headless (stdin on /dev/null, stdout to a file) or on a
// second pseudo-terminal of 80x25 with TERM=xterm, drawn by curses. The
// child's stderr (and a headless child's stdout) go to files of their own,
// outside the data directory (or stderr shares stdout). Reads wait against a deadline, never a fixed
// sleep, and always drain both lines so the door never blocks writing to
// one; the destructor kills a child still running and removes what the
// harness made.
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

struct DoorOptions {
  // The data directory of a first DoorProcess (another node of the board,
  // which removes it); empty: a fresh directory of its own.
  std::string sharedDir = {};
  // COM 1 on a pseudo-terminal named by SPELSTAK_COM1; false: no line at all.
  bool callerLine = true;
  // stdin/stdout on a pseudo-terminal the test reads (curses draws there,
  // the child is a session leader as under a terminal); false: headless.
  bool consoleOnTerminal = false;
  // Further environment variables set in the child (e.g. SPELSTAK_COM12=stdio).
  std::vector<std::pair<std::string, std::string>> environment = {};
  // A headless child's stderr is its stdout, one open file (as a telnet
  // daemon starts a door on stdio); false: a file of its own.
  bool stderrOnStdout = false;
  // Where a headless child's stdout goes instead (e.g. /dev/full); empty: a
  // file of its own, read by Stdout().
  std::string stdoutTo = {};
};

class DoorProcess {
 public:
  using Clock = std::chrono::steady_clock;

  explicit DoorProcess(DoorOptions options = {}) : options_(std::move(options)) {
    if (options_.sharedDir.empty()) {
      char pattern[] = "/tmp/spelstak-e2e-XXXXXX";
      dir_ = ::mkdtemp(pattern) ? pattern : "";
    } else {
      dir_ = options_.sharedDir;
      ownsDir_ = false;
    }
    stderrPath_ = NewTempFile();
    stdoutPath_ = NewTempFile();
    if (options_.callerLine) OpenPty(&lineMaster_, &lineSlave_, &slaveName_, nullptr);
    if (options_.consoleOnTerminal) {
      winsize size{25, 80, 0, 0};
      OpenPty(&consoleMaster_, &consoleSlave_, nullptr, &size);
    }
  }
  // Another node of a multi-line board: a line of its own in the data
  // directory `sharedDir` of a first DoorProcess, which removes it.
  explicit DoorProcess(std::string sharedDir) : DoorProcess(DoorOptions{.sharedDir = std::move(sharedDir)}) {}

  ~DoorProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {lineMaster_, lineSlave_, consoleMaster_, consoleSlave_})
      if (fd >= 0) ::close(fd);
    std::error_code ec;
    if (ownsDir_ && !dir_.empty()) std::filesystem::remove_all(dir_, ec);
    if (!stderrPath_.empty()) std::filesystem::remove(stderrPath_, ec);
    if (!stdoutPath_.empty()) std::filesystem::remove(stdoutPath_, ec);
  }
  DoorProcess(const DoorProcess&) = delete;
  DoorProcess& operator=(const DoorProcess&) = delete;

  bool Ready() const {
    return !dir_.empty() && !stderrPath_.empty() && !stdoutPath_.empty() &&
           (!options_.callerLine || lineMaster_ >= 0) && (!options_.consoleOnTerminal || consoleMaster_ >= 0);
  }
  const std::string& Dir() const { return dir_; }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  const std::string& SlaveName() const { return slaveName_; }
  bool Running() const { return pid_ > 0; }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string ReadFile(const std::string& name) const { return ReadPath(Path(name)); }
  bool FileExists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
  // What the child wrote on stderr in its last run.
  std::string Stderr() const { return ReadPath(stderrPath_); }
  // What a headless child wrote on stdout in its last run.
  std::string Stdout() const { return ReadPath(stdoutPath_); }

  // The console terminal's settings as the test sees them (false: none).
  bool ConsoleSettings(termios* settings) const {
    return consoleSlave_ >= 0 && ::tcgetattr(consoleSlave_, settings) == 0;
  }

  // Starts `binary` with `args` in the data directory. A DoorProcess may run
  // its door again once the last run has ended.
  bool Start(const std::string& binary, const std::vector<std::string>& args) {
    pid_ = ::fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) RunChild(binary, args);
    return true;
  }

  // Sets an environment variable for the runs that follow.
  void SetEnvironment(const std::string& name, const std::string& value) {
    options_.environment.emplace_back(name, value);
  }

  // Sends the running door a signal (a hang-up, a kill).
  bool Signal(int signal) const { return pid_ > 0 && ::kill(pid_, signal) == 0; }

  // The caller types.
  void Send(const std::string& bytes) { WriteAll(lineMaster_, bytes); }
  // The sysop types on the console terminal.
  void SendConsole(const std::string& bytes) { WriteAll(consoleMaster_, bytes); }

  // Reads what arrives until `text` has been received by the caller after
  // position `from` (true) or the deadline passes (false).
  bool ReadUntil(const std::string& text, size_t from = 0, double seconds = 10) {
    return ReadUntilIn(received, text, from, seconds);
  }
  // The same for what the console terminal has been sent.
  bool ConsoleReadUntil(const std::string& text, size_t from = 0, double seconds = 10) {
    return ReadUntilIn(console, text, from, seconds);
  }

  // Reads what arrives within `seconds`; false when nothing came.
  bool ReadMore(double seconds) { return ReadSome(After(seconds)); }

  // Waits for the child to end, reading what it still sends; its exit status
  // (128 + the signal when a signal ended it), or -1 when it is still running
  // at the deadline.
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
  std::string console;   // every byte sent to the console terminal

 private:
  static Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }

  static std::string ReadPath(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static std::string NewTempFile() {
    char pattern[] = "/tmp/spelstak-e2e-out-XXXXXX";
    int fd = ::mkstemp(pattern);
    if (fd < 0) return "";
    ::close(fd);
    return pattern;
  }

  static void OpenPty(int* master, int* slave, std::string* name, winsize* size) {
    char buf[256] = {};
    if (::openpty(master, slave, buf, nullptr, size) != 0) return;
    if (name) *name = buf;
    if (!size) {  // the caller's line: raw bytes both ways
      termios t{};
      ::tcgetattr(*slave, &t);
      ::cfmakeraw(&t);
      ::tcsetattr(*slave, TCSANOW, &t);
    }
  }

  static void WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (fd >= 0 && done < bytes.size()) {
      ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }

  // In the child: the descriptors, the directory and the environment, then
  // the door itself.
  [[noreturn]] void RunChild(const std::string& binary, const std::vector<std::string>& args) {
    if (::chdir(dir_.c_str()) != 0) ::_exit(126);
    int devnull = ::open("/dev/null", O_RDWR);
    int out = ::open((options_.stdoutTo.empty() ? stdoutPath_ : options_.stdoutTo).c_str(), O_WRONLY | O_TRUNC);
    int err = ::open(stderrPath_.c_str(), O_WRONLY | O_TRUNC);
    if (options_.consoleOnTerminal) {
      ::setsid();
      ::setenv("TERM", "xterm", 1);
      ::dup2(consoleSlave_, 0);
      ::dup2(consoleSlave_, 1);
    } else {
      ::dup2(devnull, 0);
      ::dup2(out >= 0 ? out : devnull, 1);
    }
    ::dup2(options_.stderrOnStdout ? 1 : (err >= 0 ? err : devnull), 2);
    for (int fd : {lineMaster_, lineSlave_, consoleMaster_, consoleSlave_, devnull, out, err})
      if (fd > 2) ::close(fd);
    if (options_.callerLine) ::setenv("SPELSTAK_COM1", slaveName_.c_str(), 1);
    for (const auto& [name, value] : options_.environment) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }

  bool ReadUntilIn(const std::string& bytes, const std::string& text, size_t from, double seconds) {
    auto deadline = After(seconds);
    while (bytes.find(text, from) == std::string::npos) {
      if (!ReadSome(deadline) && Clock::now() >= deadline) return false;
    }
    return true;
  }

  // One poll() of both lines up to `deadline` and a read of each that has
  // something; false when nothing came.
  bool ReadSome(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() < 0) return false;
    pollfd fds[2] = {{lineMaster_, POLLIN, 0}, {consoleMaster_, POLLIN, 0}};
    if (::poll(fds, 2, static_cast<int>(left.count())) <= 0) return false;
    bool got = ReadInto(fds[0], &received);
    got = ReadInto(fds[1], &console) || got;
    // A line whose far side has gone reads as a hang-up: wait a little.
    if (!got && ((fds[0].revents | fds[1].revents) & (POLLHUP | POLLERR))) ::poll(nullptr, 0, 10);
    return got;
  }

  static bool ReadInto(const pollfd& p, std::string* bytes) {
    if (p.fd < 0 || !(p.revents & POLLIN)) return false;
    char buf[4096];
    ssize_t n = ::read(p.fd, buf, sizeof buf);
    if (n <= 0) return false;
    bytes->append(buf, static_cast<size_t>(n));
    return true;
  }

  DoorOptions options_;
  std::string dir_;
  bool ownsDir_ = true;
  std::string stderrPath_;
  std::string stdoutPath_;
  std::string slaveName_;
  int lineMaster_ = -1;
  int lineSlave_ = -1;
  int consoleMaster_ = -1;
  int consoleSlave_ = -1;
  pid_t pid_ = -1;
};

}  // namespace spelstak::e2e
