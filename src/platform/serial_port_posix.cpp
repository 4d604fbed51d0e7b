// The caller's line over termios: a serial device, a pseudo-terminal, or the
// door's own stdin/stdout ("stdio"). Input is read only when poll() says it
// is there, into a small buffer; a far side that has gone (hang-up, EOF, EIO,
// EPIPE, ECONNRESET, ENXIO) turns into a lost carrier, never an error.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "platform/hangup_signal.h"
#include "platform/serial_port.h"

namespace spelstak {
namespace {

// Received bytes beyond this are left in the device until the door reads.
constexpr size_t kInputBufferLimit = 4096;
// The longest Close waits for queued output to leave, and how often it looks.
constexpr int kDrainLimitMs = 2000;
constexpr int kDrainStepMs = 10;

bool FarSideGone(int err) { return err == EIO || err == EPIPE || err == ECONNRESET || err == ENXIO; }

speed_t SpeedFor(long baud, bool* known) {
  *known = true;
  switch (baud) {
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: *known = false; return B0;
  }
}

// Unix98 pseudo-terminal slaves (/dev/pts/N) have majors 136-143.
bool IsPseudoTerminal(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
  unsigned m = major(st.st_rdev);
  return m >= 136 && m <= 143;
}

// A caller can be on a terminal, a socket or a FIFO. Anything else (/dev/null,
// /dev/zero, a regular file, whose bytes would become the caller's typing)
// would leave the door waiting for a caller who is not there.
bool CanBeALine(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  return ::isatty(fd) || S_ISSOCK(st.st_mode) || S_ISFIFO(st.st_mode);
}

class PosixSerialPort : public SerialPort {
 public:
  explicit PosixSerialPort(double stallSeconds) : stallMs_(static_cast<int>(stallSeconds * 1000)) {}
  ~PosixSerialPort() override { Close(); }

  Status Open(const std::string& device, long baud) override {
    Close();
    device_ = device;
    lost_ = false;
    input_.clear();
    held_.clear();
    if (device == "stdio") {
      inFd_ = 0;
      outFd_ = 1;
      ownsFd_ = false;
      OpenStdoutForWaitingWrites();
      // Only a terminal has settings; a pipe or socket is used as it is.
      if (::isatty(inFd_)) {
        if (Status s = SaveAndSetRaw(inFd_, baud, /*keepReadsBlocking=*/true); !s.Succeeded()) return s;
      }
      return Status::Ok();
    }
    // An empty name (SPELSTAK_COM<n> set empty) is no line at all.
    if (device.empty()) return Status::Refused(ENOTTY, "open", device, "not a terminal, socket or FIFO");
    int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Status::Error(errno, "open", device);
    if (!CanBeALine(fd)) {
      ::close(fd);
      return Status::Refused(ENOTTY, "open", device, "not a terminal, socket or FIFO");
    }
    inFd_ = outFd_ = fd;
    ownsFd_ = true;
    if (::isatty(fd)) {
      if (Status s = SaveAndSetRaw(fd, baud, /*keepReadsBlocking=*/false); !s.Succeeded()) {
        Close();
        return s;
      }
      int lines = 0;
      modemLines_ = !IsPseudoTerminal(fd) && ::ioctl(fd, TIOCMGET, &lines) == 0;
    }
    return Status::Ok();
  }

  // Gathers the bytes: they leave at the next Flush, so a screen goes out in
  // one write instead of one per coloured piece.
  Status Write(const std::string& bytes) override {
    if (inFd_ < 0) return Status::Error(EBADF, "write", device_);
    if (!Gone()) held_ += bytes;
    return Status::Ok();
  }

  Status Flush(std::string* unsent) override {
    if (held_.empty()) return Status::Ok();
    size_t done = 0;
    Status s = Send(held_, &done);
    if (!s.Succeeded()) *unsent = held_.substr(done);
    held_.clear();
    return s;
  }

  size_t Held() const override { return held_.size(); }

  int BytesWaiting() override {
    if (inFd_ >= 0 && !lost_ && input_.size() < kInputBufferLimit) Fill();
    return static_cast<int>(input_.size());
  }

  Status ReadByte(unsigned char* byte) override {
    if (input_.empty()) BytesWaiting();
    if (input_.empty()) return Status::Error(EAGAIN, "read", device_);
    *byte = static_cast<unsigned char>(input_.front());
    input_.erase(0, 1);
    return Status::Ok();
  }

  bool CarrierPresent() override {
    if (inFd_ < 0 || Gone()) return false;
    if (modemLines_) {
      int lines = 0;
      if (::ioctl(inFd_, TIOCMGET, &lines) == 0) return (lines & TIOCM_CD) != 0;
      return true;  // the line could not be read this time; ask again later
    }
    pollfd p{inFd_, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) lost_ = true;
    return !lost_;
  }

  bool CarrierNeedsAsking() const override { return inFd_ >= 0 && modemLines_; }

  // Once the far side has gone its descriptor is always "ready": it is not
  // handed out for waiting then, so a wait never spins.
  int PollFd() const override { return lost_ ? -1 : inFd_; }

  void Close() override {
    if (inFd_ < 0) return;
    size_t sent = 0;
    if (!held_.empty()) (void)Send(held_, &sent);  // the last lines, as they can go
    held_.clear();
    if (haveSaved_) {
      // The device's own settings come back, except that hang-up on close
      // stays off: closing the port must never drop the caller's line.
      termios restore = saved_;
      restore.c_cflag &= ~static_cast<tcflag_t>(HUPCL);
      DrainOutput();
      ::tcsetattr(settingsFd_, TCSANOW, &restore);
      haveSaved_ = false;
    }
    if (ownsFd_) ::close(inFd_);
    if (outFd_ != inFd_ && outFd_ != 1 && outFd_ >= 0) ::close(outFd_);
    inFd_ = outFd_ = settingsFd_ = -1;
    ownsFd_ = false;
    sendToSocket_ = false;
    modemLines_ = false;
    input_.clear();
  }

 private:
  // Writes every byte, waiting (bounded) while the line is full; *done is
  // how many went out. A far side that has gone takes the rest as sent.
  Status Send(std::string_view bytes, size_t* done) {
    *done = 0;
    while (*done < bytes.size() && !Gone()) {
      ssize_t n = sendToSocket_
                      ? ::send(outFd_, bytes.data() + *done, bytes.size() - *done, MSG_DONTWAIT | MSG_NOSIGNAL)
                      : ::write(outFd_, bytes.data() + *done, bytes.size() - *done);
      if (n > 0) {
        *done += static_cast<size_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        AwaitRoomToWrite();
        continue;
      }
      if (n < 0 && FarSideGone(errno)) {
        lost_ = true;
        break;
      }
      return Status::Error(n < 0 ? errno : EIO, "write", device_);
    }
    return Status::Ok();  // written, or dropped because the caller has gone
  }

  // Lets the last bytes (the closing lines) leave at the call's speed before
  // the old settings come back; bounded, so a stalled line cannot hold the
  // door up.
  void DrainOutput() {
    if (lost_) return;
    for (int waited = 0; waited < kDrainLimitMs; waited += kDrainStepMs) {
      int queued = 0;
      if (::ioctl(settingsFd_, TIOCOUTQ, &queued) != 0 || queued <= 0) return;
      ::poll(nullptr, 0, kDrainStepMs);
    }
  }

  bool Gone() {
    if (HangupRequested()) lost_ = true;
    return lost_;
  }

  Status SaveAndSetRaw(int fd, long baud, bool keepReadsBlocking) {
    if (::tcgetattr(fd, &saved_) != 0) return Status::Error(errno, "tcgetattr", device_);
    termios raw = saved_;
    ::cfmakeraw(&raw);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | HUPCL);
    raw.c_cflag |= CS8 | CLOCAL | CREAD;
    // Reads happen only after poll() reports input. On a descriptor shared
    // with the BBS (stdio) one byte is the minimum, so a read never returns
    // zero bytes except at end of input.
    raw.c_cc[VMIN] = keepReadsBlocking ? 1 : 0;
    raw.c_cc[VTIME] = 0;
    bool known = false;
    speed_t speed = SpeedFor(baud, &known);
    if (known) {
      ::cfsetispeed(&raw, speed);
      ::cfsetospeed(&raw, speed);
    }
    if (::tcsetattr(fd, TCSANOW, &raw) != 0) return Status::Error(errno, "tcsetattr", device_);
    settingsFd_ = fd;
    haveSaved_ = true;
    return Status::Ok();
  }

  void Fill() {
    pollfd p{inFd_, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return;
    if (p.revents & POLLIN) {
      char buf[kInputBufferLimit];
      ssize_t n = ::read(inFd_, buf, kInputBufferLimit - input_.size());
      if (n > 0) {
        input_.append(buf, static_cast<size_t>(n));
      } else if (n == 0) {
        // End of input. A real serial line (VMIN 0) reads zero bytes when
        // nothing came after all; its carrier is the DCD line instead.
        if (!modemLines_) lost_ = true;
      } else if (FarSideGone(errno)) {
        lost_ = true;
      }
    } else if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
      lost_ = true;
    }
  }

  // Waits until the line takes bytes again. One that takes none for the
  // stall limit (nobody reads it, flow control held off for good) is a lost
  // carrier: the caller is gone in all but name.
  void AwaitRoomToWrite() {
    int waited = 0;
    while (waited < stallMs_) {
      pollfd p{outFd_, POLLOUT, 0};
      const int step = std::min(1000, stallMs_ - waited);
      int r = ::poll(&p, 1, step);
      if (Gone()) return;
      if (r > 0 && (p.revents & POLLOUT)) return;
      if (r > 0 && (p.revents & (POLLHUP | POLLERR))) break;
      if (r == 0) waited += step;
    }
    lost_ = true;
  }

  // The door's stdout is shared with the BBS, so its own flags stay as they
  // are: writes go through a description of the door's own that does not
  // block (a pipe, FIFO or terminal opened again), or to a socket with a
  // per-call flag. A regular file never blocks and is used as it is.
  void OpenStdoutForWaitingWrites() {
    struct stat st;
    if (::fstat(1, &st) != 0) return;
    if (S_ISSOCK(st.st_mode)) {
      sendToSocket_ = true;
      return;
    }
    if (!S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode)) return;
    int fd = ::open("/proc/self/fd/1", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) outFd_ = fd;
  }

  std::string device_;
  int inFd_ = -1, outFd_ = -1, settingsFd_ = -1;
  bool ownsFd_ = false;
  bool modemLines_ = false;
  bool lost_ = false;
  bool haveSaved_ = false;
  bool sendToSocket_ = false;
  int stallMs_;
  termios saved_{};
  std::string input_;
  std::string held_;  // written by the door, not yet sent
};

}  // namespace

std::unique_ptr<SerialPort> NewPosixSerialPort() { return std::make_unique<PosixSerialPort>(kLineStallSeconds); }

std::unique_ptr<SerialPort> NewPosixSerialPortForTest(double stallSeconds) {
  return std::make_unique<PosixSerialPort>(stallSeconds);
}

}  // namespace spelstak
