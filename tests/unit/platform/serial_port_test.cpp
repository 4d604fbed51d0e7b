// The serial port over a pseudo-terminal: the test holds the master side as
// the caller's modem. Bytes cross a pty asynchronously, so every read waits
// for its bytes against a generous deadline rather than a fixed sleep.
#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/hangup_signal.h"
#include "support/fakes.h"

namespace spelstak {
namespace {

constexpr int kDeadlineMs = 5000;

struct Pty {
  int master = -1, slave = -1;
  std::string name;
  Pty() {
    char buf[256];
    if (::openpty(&master, &slave, buf, nullptr, nullptr) == 0) name = buf;
  }
  ~Pty() {
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
  }
  void CloseMaster() {
    ::close(master);
    master = -1;
  }
  // What the door sent, waiting until `n` bytes arrived.
  std::string Read(size_t n) {
    std::string got;
    while (got.size() < n) {
      pollfd p{master, POLLIN, 0};
      if (::poll(&p, 1, kDeadlineMs) <= 0) break;
      char buf[256];
      ssize_t r = ::read(master, buf, sizeof buf);
      if (r <= 0) break;
      got.append(buf, static_cast<size_t>(r));
    }
    return got;
  }
  void Write(const std::string& bytes) {
    ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
};

// What the caller typed, waiting until `n` bytes are waiting at the door.
std::string ReadAtDoor(SerialPort& port, size_t n) {
  while (static_cast<size_t>(port.BytesWaiting()) < n) {
    pollfd p{port.PollFd(), POLLIN, 0};
    if (p.fd < 0 || ::poll(&p, 1, kDeadlineMs) <= 0) break;
  }
  std::string got;
  unsigned char b;
  while (port.BytesWaiting() > 0 && port.ReadByte(&b).Succeeded()) got.push_back(static_cast<char>(b));
  return got;
}

TEST(PosixSerialPort, RawEightBitBytesBothWays) {
  Pty pty;
  ASSERT_FALSE(pty.name.empty());
  auto port = NewPosixSerialPort();
  ASSERT_TRUE(port->Open(pty.name, 2400).Succeeded());
  EXPECT_TRUE(port->CarrierPresent());

  // Writes are gathered: nothing reaches the line until Flush sends it all.
  const std::string out("Hi\r\n\xFF\x1A\x00\x1B[1;37;40m\n", 17);
  ASSERT_TRUE(port->Write(out.substr(0, 5)).Succeeded());
  ASSERT_TRUE(port->Write(out.substr(5)).Succeeded());
  EXPECT_EQ(port->Held(), out.size());
  pollfd nothing{pty.master, POLLIN, 0};
  EXPECT_EQ(::poll(&nothing, 1, 50), 0);
  std::string unsent = "untouched";
  ASSERT_TRUE(port->Flush(&unsent).Succeeded());
  EXPECT_EQ(port->Held(), 0u);
  EXPECT_EQ(unsent, "untouched");
  EXPECT_EQ(Escaped(pty.Read(out.size())), Escaped(out));

  const std::string in("\r\xFF\x1A\x03\x7F\x11\x13\n", 8);  // no CR/LF mapping, ^C ^Q ^S are bytes
  pty.Write(in);
  EXPECT_EQ(Escaped(ReadAtDoor(*port, in.size())), Escaped(in));
  unsigned char b;
  EXPECT_FALSE(port->ReadByte(&b).Succeeded());  // nothing left
  // What is still held leaves at the close.
  ASSERT_TRUE(port->Write("bye").Succeeded());
  port->Close();
  EXPECT_EQ(pty.Read(3), "bye");
  port->Close();
}

TEST(PosixSerialPort, SettingsAndSpeed) {
  Pty pty;
  termios before;
  ASSERT_EQ(::tcgetattr(pty.slave, &before), 0);
  ASSERT_TRUE(before.c_lflag & ICANON);
  auto port = NewPosixSerialPort();
  ASSERT_TRUE(port->Open(pty.name, 2400).Succeeded());
  termios during;
  ASSERT_EQ(::tcgetattr(pty.slave, &during), 0);
  EXPECT_FALSE(during.c_lflag & (ICANON | ECHO | ISIG));
  EXPECT_FALSE(during.c_iflag & (ICRNL | IXON | ISTRIP));
  EXPECT_FALSE(during.c_oflag & OPOST);
  EXPECT_EQ(during.c_cflag & (CSIZE | PARENB | CSTOPB | HUPCL | CLOCAL), unsigned(CS8 | CLOCAL));
  EXPECT_EQ(::cfgetospeed(&during), speed_t(B2400));
  port->Close();

  // Restored, except that hang-up on close stays off.
  termios after;
  ASSERT_EQ(::tcgetattr(pty.slave, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, (before.c_cflag & ~static_cast<tcflag_t>(HUPCL)));

  // A speed termios does not know leaves the device's speed as it was.
  ASSERT_TRUE(port->Open(pty.name, 14400).Succeeded());
  ASSERT_EQ(::tcgetattr(pty.slave, &during), 0);
  EXPECT_EQ(::cfgetospeed(&during), ::cfgetospeed(&after));
  port->Close();
}

TEST(PosixSerialPort, FarSideClosingIsALostCarrierNotAnError) {
  Pty pty;
  auto port = NewPosixSerialPort();
  ASSERT_TRUE(port->Open(pty.name, 9600).Succeeded());
  pty.Write("abc");
  ASSERT_EQ(ReadAtDoor(*port, 1).substr(0, 1), "a");
  pty.CloseMaster();
  EXPECT_FALSE(port->CarrierPresent());
  EXPECT_TRUE(port->Write("still talking\r\n").Succeeded());  // dropped
  EXPECT_EQ(port->PollFd(), -1);                              // nothing to wait on any more
  EXPECT_FALSE(port->CarrierPresent());
}

TEST(PosixSerialPort, HangupSignalDropsCarrier) {
  Pty pty;
  auto port = NewPosixSerialPort();
  ASSERT_TRUE(port->Open(pty.name, 9600).Succeeded());
  InstallHangupHandlers();
  ResetHangupForTest();
  ASSERT_EQ(::raise(SIGHUP), 0);
  EXPECT_FALSE(port->CarrierPresent());
  EXPECT_TRUE(port->Write("x").Succeeded());
  ResetHangupForTest();
}

// A line nobody reads (a pseudo-terminal whose caller's side is never read,
// a stdio pipe or socket whose reader has stalled) takes no byte for the
// stall limit, here a second: the write gives up, the carrier is lost, and
// later writes are dropped at once. The door's stdout stays blocking for the
// BBS that shares it. The children report by exit status.
TEST(PosixSerialPort, ALineNobodyReadsIsALostCarrier) {
  const std::string screenful(4 << 20, 'x');
  {
    Pty pty;
    auto port = NewPosixSerialPortForTest(1);
    ASSERT_TRUE(port->Open(pty.name, 9600).Succeeded());
    std::string unsent;
    EXPECT_TRUE(port->Write(screenful).Succeeded());
    EXPECT_TRUE(port->Flush(&unsent).Succeeded());
    EXPECT_FALSE(port->CarrierPresent());
    EXPECT_TRUE(port->Write(screenful).Succeeded());
    EXPECT_TRUE(port->Flush(&unsent).Succeeded());
  }
  for (int kind : {static_cast<int>(SOCK_STREAM), -1}) {
    SCOPED_TRACE(kind < 0 ? "pipe" : "socket");
    int ends[2];
    ASSERT_EQ(kind < 0 ? ::pipe(ends) : ::socketpair(AF_UNIX, kind, 0, ends), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::dup2(ends[1], 1);
      auto port = NewPosixSerialPortForTest(1);
      if (!port->Open("stdio", 2400).Succeeded()) ::_exit(2);
      std::string unsent;
      if (!port->Write(screenful).Succeeded() || !port->Flush(&unsent).Succeeded()) ::_exit(3);
      if (port->CarrierPresent()) ::_exit(4);
      port->Close();
      ::_exit((::fcntl(1, F_GETFL) & O_NONBLOCK) ? 5 : 0);
    }
    ::close(ends[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ::close(ends[0]);
  }
}

TEST(PosixSerialPort, OpenFailuresAreReported) {
  auto port = NewPosixSerialPort();
  Status s = port->Open("/dev/no-such-serial-device", 2400);
  EXPECT_EQ(s.err, ENOENT);
  EXPECT_EQ(port->PollFd(), -1);
  EXPECT_FALSE(port->Write("x").Succeeded());
}

// Only a terminal, a socket or a FIFO can carry a caller: a device or file
// that is none of them is refused at the open, not waited on for a caller
// who is not there; a FIFO is taken.
TEST(PosixSerialPort, ADeviceThatIsNoLineIsRefused) {
  char dir[] = "/tmp/spelstak-line-XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string file = std::string(dir) + "/typing.txt";
  const std::string fifo = std::string(dir) + "/line.fifo";
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_EQ(::write(fd, "q\r", 2), 2);
  ::close(fd);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& device :
       {std::string("/dev/null"), std::string("/dev/zero"), std::string("/dev/full"), file}) {
    auto port = NewPosixSerialPort();
    Status s = port->Open(device, 2400);
    EXPECT_EQ(s.ToString(), "cannot open " + device + ": not a terminal, socket or FIFO");
    EXPECT_EQ(port->PollFd(), -1) << device;
  }
  auto port = NewPosixSerialPort();
  EXPECT_TRUE(port->Open(fifo, 2400).Succeeded());
  EXPECT_GE(port->PollFd(), 0);
  port->Close();
  ::unlink(file.c_str());
  ::unlink(fifo.c_str());
  ::rmdir(dir);
}

// "stdio": a child whose stdin and stdout are the pty echoes each byte twice.
TEST(PosixSerialPort, StdioIsTheDoorsOwnTerminalRestoredAtClose) {
  Pty pty;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    ::dup2(pty.slave, 0);
    ::dup2(pty.slave, 1);
    auto port = NewPosixSerialPort();
    if (!port->Open("stdio", 19200).Succeeded()) ::_exit(2);
    termios t;
    if (::tcgetattr(0, &t) != 0 || (t.c_lflag & ICANON)) ::_exit(3);
    (void)!::write(ready[1], "k", 1);
    std::string got = ReadAtDoor(*port, 2);
    if (!port->Write(got + got).Succeeded()) ::_exit(4);
    port->Close();
    if (::tcgetattr(0, &t) != 0 || !(t.c_lflag & ICANON)) ::_exit(5);
    if (::fcntl(0, F_GETFD) < 0 || ::fcntl(1, F_GETFD) < 0) ::_exit(6);  // still open
    ::_exit(0);
  }
  ::close(ready[1]);
  char k = 0;
  ASSERT_EQ(::read(ready[0], &k, 1), 1);
  ::close(ready[0]);
  // Canonical mode would hold the bytes until a line end; raw mode passes them.
  pty.Write("\xFFq");
  EXPECT_EQ(Escaped(pty.Read(4)), Escaped("\xFFq\xFFq"));
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace spelstak
