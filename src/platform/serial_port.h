// The caller's line: a serial device, a pseudo-terminal, or the door's own
// stdin/stdout. Carrier rules: a device with modem lines reports its DCD line;
// a pseudo-terminal, stdio or other device reports carrier until the far side
// hangs up. A read or write that fails because the far side has gone (EIO,
// EPIPE, ECONNRESET, a zero-byte read) is a lost carrier, never an error: the
// bytes are dropped and CarrierPresent() turns false for good. SIGHUP and
// SIGTERM count as a lost carrier too (platform/hangup_signal.h), and so does
// a line that takes no byte for a minute (nobody reads it): on every kind of
// line the door's writes never block longer than that.
#pragma once

#include <memory>
#include <string>

#include "platform/status.h"

namespace spelstak {

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  // Opens `device` ("stdio" means fds 0 and 1) at `baud`: raw, 8 data bits,
  // no parity, 1 stop bit, without becoming the controlling terminal, HUPCL
  // off. The previous settings are restored by Close(). A device that is not
  // a terminal, a socket or a FIFO is refused ("not a terminal, socket or
  // FIFO"); stdio is taken as it is (pipes too).
  virtual Status Open(const std::string& device, long baud) = 0;

  // Writes every byte (a device error gives a failed Status; a gone far side
  // does not, see above). A port may gather what it is given instead, to send
  // it at the next Flush; Held() says how much it holds.
  virtual Status Write(const std::string& bytes) = 0;

  // Sends what Write gathered. On a device error the bytes not sent are
  // handed back in *unsent and no longer held, so the caller can report the
  // error and give them again. Close() sends what is still held, as it can.
  virtual Status Flush(std::string* unsent) {
    (void)unsent;
    return Status::Ok();
  }
  virtual size_t Held() const { return 0; }

  // Bytes received and not yet read; never blocks.
  virtual int BytesWaiting() = 0;

  // Takes one received byte. REQUIRES: BytesWaiting() > 0.
  virtual Status ReadByte(unsigned char* byte) = 0;

  virtual bool CarrierPresent() = 0;

  // Whether a lost carrier shows only when CarrierPresent() is asked (a
  // device's DCD line), not by waking a poll() on PollFd() as a far side
  // that hangs up does.
  virtual bool CarrierNeedsAsking() const { return false; }

  // Descriptor to poll() for input, or -1 when the port is not open.
  virtual int PollFd() const = 0;

  // Restores the device's settings and closes it. Safe to call twice.
  virtual void Close() = 0;
};

// The seconds a line may take no byte before it counts as a lost carrier.
inline constexpr double kLineStallSeconds = 60;

std::unique_ptr<SerialPort> NewPosixSerialPort();
// Tests only: the same with another stall limit.
std::unique_ptr<SerialPort> NewPosixSerialPortForTest(double stallSeconds);

}  // namespace spelstak
