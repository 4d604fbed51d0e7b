// Fakes of the machine for tests: a console whose keys a test scripts, a
// serial line whose far side a test writes to and reads from, a clock that
// moves on only when told (or when the door waits), a seeded or scripted
// random, and an in-memory file system that counts the locks it gives and can
// model a lock another node holds.
// Each can fail on purpose: device error, lost carrier, file error.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace spelstak {

class FakeConsole : public Console {
 public:
  void Render(const ScreenModel& screen) override {
    ++renders;
    lastRendered = screen;
  }
  std::string ReadKey() override;
  int PollFd() const override { return -1; }
  void Bell() override { ++bells; }
  bool HangupRequested() override { return hangup; }
  void Close() override {}

  // Queues keys; each character is one key. Use Key() for two-byte keys.
  void Type(const std::string& chars);
  void Key(const std::string& key) { keys.push_back(key); }

  std::deque<std::string> keys;
  int renders = 0;
  ScreenModel lastRendered;  // the screen as last drawn (a whole run's last state)
  int bells = 0;
  bool hangup = false;  // a hang-up signal has come (SIGHUP/SIGTERM)
};

class FakeSerial : public SerialPort {
 public:
  Status Open(const std::string& device, long baud) override;
  Status Write(const std::string& bytes) override;
  Status Flush(std::string* unsent) override;
  size_t Held() const override { return held.size(); }
  int BytesWaiting() override { return static_cast<int>(toDoor.size()); }
  Status ReadByte(unsigned char* byte) override;
  bool CarrierPresent() override { return carrier; }
  bool CarrierNeedsAsking() const override { return carrierNeedsAsking; }
  int PollFd() const override { return -1; }
  void Close() override { open = false; }

  // The caller types: bytes queued for the door to read.
  void CallerTypes(const std::string& bytes) { toDoor.append(bytes); }
  // What the caller has received so far, and taking it (clears).
  std::string TakeSent();

  std::string sent;    // every byte the door wrote
  std::string toDoor;  // bytes waiting for the door
  bool carrier = true;
  bool carrierNeedsAsking = false;  // a DCD line, whose drop no wait sees
  bool open = false;
  bool failOpen = false;
  int failWrites = 0;  // the next N writes fail with EIO as a device error
  int writes = 0;
  // A line that gathers what is written until Flush, as the real port does.
  bool gathers = false;
  std::string held;
  int failFlushes = 0;  // the next N flushes of held bytes fail with EIO
  int flushes = 0;      // flushes that sent something
  std::string device;
  long baud = 0;
  // Called before each write (e.g. to drop carrier after N bytes).
  std::function<void(FakeSerial&)> onWrite;
};

class FakeClock : public Clock {
 public:
  double Now() override { return now; }
  CivilTime Wall() override;
  void Wait(const std::vector<int>& fds, double seconds) override;
  void Advance(double seconds) { now += seconds; }

  double now = 12 * 3600.0;                 // seconds since midnight of the start day
  CivilTime start{2026, 12, 24, 12, 0, 0};  // calendar time at `now` = 12:00:00
  double waited = 0;                        // total time spent in Wait
  int waits = 0;
  // Called on each Wait before time moves on (a test's scripted caller).
  std::function<void(FakeClock&)> onWait;
  // Times, in order, at which a wait ends early, as a key the script gives
  // then would end a real one; the wait that starts at such a time (where
  // the script gives the key) ends at once.
  std::deque<double> wakeAt;
};

// A fixed sequence of uniform values, repeated; or a seeded generator.
class FakeRandom : public Random {
 public:
  void Seed(double seed) override { seeds.push_back(seed); }
  double Uniform() override;
  std::vector<double> values;  // empty: a simple seeded sequence
  size_t next = 0;
  std::vector<double> seeds;
  unsigned long long state = 12345;
};

// In-memory directory. Paths are used as keys as given (no normalisation).
class MemFileSystem : public FileSystem {
 public:
  Status ReadWhole(const std::string& path, std::string* contents) override;
  Status ReplaceAtomically(const std::string& path, const std::string& contents) override;
  Status Append(const std::string& path, const std::string& data) override;
  Status Lock(const std::string& path, std::unique_ptr<FileLock>* lock,
              const std::function<bool()>& keepWaiting) override;
  std::string ResolveName(const std::string& asWritten) override;
  std::string RealPath(const std::string& path) override { return path; }
  Status MakeDirectory(const std::string&) override { return Status::Ok(); }  // no directories kept

  // Whether another node asking now for the lock on `path` would get it:
  // no lock of this node's holds it.
  bool FreeForAnotherNode(const std::string& path) const { return lockedPaths.count(path) == 0; }

  std::map<std::string, std::string> files;
  int locksHeld = 0;
  int lockCalls = 0;
  std::multiset<std::string> lockedPaths;  // the lock files this node holds
  // Lock files another node of the board holds. A Lock on one waits for that
  // node to let go: here its turn runs first (what it writes under the lock;
  // may be empty), then the lock is this node's.
  std::map<std::string, std::function<void()>> heldByAnotherNode;
  int lockWaits = 0;  // Lock calls that waited for another node
};

// Fails chosen calls: every call on a path, or every atomic replace.
class FaultFileSystem : public FileSystemWrapper {
 public:
  explicit FaultFileSystem(FileSystem& target) : FileSystemWrapper(target) {}
  Status ReadWhole(const std::string& p, std::string* c) override;
  Status ReplaceAtomically(const std::string& p, const std::string& c) override;
  Status Append(const std::string& p, const std::string& d) override;

  std::map<std::string, int> failPath;  // path -> errno for every call on it
  int failReplaceErrno = 0;             // every ReplaceAtomically fails with it
  int replaceCalls = 0;
};

// A whole fake machine, ready to hand to a Call or RunDoor.
struct FakeMachine {
  FakeConsole console;
  FakeSerial serial;
  FakeClock clock;
  FakeRandom random;
  MemFileSystem files;
  Platform platform{console, serial, clock, random, files};
};

// Escapes bytes for test messages: \e \r \n \a \xNN, printable as they are.
std::string Escaped(const std::string& bytes);

// How many times `part` stands in `text` (overlapping places counted).
int Occurrences(const std::string& text, const std::string& part);

}  // namespace spelstak
