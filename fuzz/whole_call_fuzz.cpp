// Fuzzes a whole call on the fake machine. The input's first byte picks the
// call (bit 0 remote, bit 1 ANSI, bit 2 a daily limit, bit 3 a players file
// from last month, bit 4 a word of the sysop's own); the bytes up to the
// first line feed are the caller's name in the drop file, and with bit 4 the
// next line is that word, of any bytes, in the words file beside a plain one;
// the rest is a script, one step at each wait for
// input: a byte the caller types (on the console for a local call), or one
// of the codes below (F7, F10, a sysop key, time passing, the carrier lost,
// a hang-up). When the script runs out the line is hung up. The call must
// end, without the error trap, leaving data files that read and no lock held.
#include <cstddef>
#include <cstdint>

#include "fuzz_machine.h"
#include "shell/startup.h"
#include "text/field_writer.h"

namespace {

using namespace spelstak;

enum : uint8_t {
  kStepF7 = 0xF0,
  kStepF10 = 0xF1,
  kStepSysopKey = 0xF2,  // the next byte, typed on the console
  kStepTime = 0xF3,      // the next byte times 15 seconds pass
  kStepCarrierLost = 0xF4,
  kStepHangUp = 0xF5,
};

// A hung-up call still makes a few waits on its way out; this many more mean
// it no longer ends.
constexpr int kWaitsAfterHangUp = 100000;

struct Script {
  const uint8_t* data;
  size_t size;
  size_t next = 0;
  bool remote = false;
  int waitsAfterEnd = 0;

  void Step(FakeMachine& m) {
    if (next >= size) {
      m.console.hangup = true;
      m.serial.carrier = false;
      if (++waitsAfterEnd > kWaitsAfterHangUp) fuzz::Fail("the call does not end after a hang-up");
      return;
    }
    const uint8_t b = data[next++];
    const uint8_t arg = next < size ? data[next] : 0;
    // What the script gives ends the wait at once, as a key ends a real one;
    // only its time steps move the clock on.
    if (b != kStepTime) m.clock.wakeAt.push_back(m.clock.now);
    switch (b) {
      case kStepF7: m.console.Key(kKeyF7); break;
      case kStepF10: m.console.Key(kKeyF10); break;
      case kStepSysopKey: m.console.Key(std::string(1, static_cast<char>(arg))), ++next; break;
      case kStepTime: m.clock.Advance(arg * 15.0), ++next; break;
      case kStepCarrierLost: m.serial.carrier = false; break;
      case kStepHangUp: m.console.hangup = true; break;
      default:
        if (remote)
          m.serial.CallerTypes(std::string(1, static_cast<char>(b)));
        else
          m.console.Key(std::string(1, static_cast<char>(b)));
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FakeMachine m;
  fuzz::LayOutFiles(m);
  const uint8_t flags = data[0];
  size_t i = 1;
  std::string name;
  for (; i < size && data[i] != '\n'; ++i) {
    // A line end or an end-of-file mark would end the drop file's line.
    if (data[i] != '\r' && data[i] != '\x1A' && name.size() < 60) name += static_cast<char>(data[i]);
  }
  if (i < size) ++i;
  if (flags & 16) {
    std::string word;
    for (; i < size && data[i] != '\n'; ++i)
      if (word.size() < 300) word += static_cast<char>(data[i]);
    if (i < size) ++i;
    m.disk.Put("SPELSTAK.dat", " 2 \r\n0,LANTERN,John Smith\r\n0," + FieldText(word) + ",Sysop\r\n");
  }

  m.disk.Put(fuzz::kConfigName, fuzz::ConfigText(flags & 4 ? "2" : "U"));
  m.disk.Put(fuzz::kDropName, fuzz::DropText(name, (flags & 2) != 0));
  if (flags & 8)
    m.disk.Put("SPELSTAK.PLY",
               " 2 \r\nPosition Open,              0,            11-02-2026\r\n"
               "Position Open,              0,            11-02-2026\r\n"
               "Sysop,         3000,        11-20-2026\r\nJane Doe,      1200,        11-21-2026\r\n");

  Script script{data + i, size - i};
  script.remote = (flags & 1) != 0;
  m.clock.onWait = [&](FakeClock&) { script.Step(m); };
  RunDoor(m.platform, script.remote ? fuzz::kConfigName : "LOCAL");

  if (m.disk.Has("SPELSTAK.ERR")) fuzz::Fail("the call ended through the error trap", m.disk.File("SPELSTAK.ERR"));
  fuzz::CheckDataFilesRead(m);
  return 0;
}
