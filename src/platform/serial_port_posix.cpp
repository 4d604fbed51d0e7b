// STUB: replaced by the termios implementation.
#include "platform/serial_port.h"

namespace spelstak {

std::unique_ptr<SerialPort> NewPosixSerialPort() { return nullptr; }

}  // namespace spelstak
