// The one lock wait, on a disk in memory where another node keeps the lock
// and a fake clock that moves on by each pause: it gives up when its time is
// up, tries every tenth of a second meanwhile, a pause can cut it short, and
// a lock let go meanwhile is had.
#include "door/lock_wait.h"

#include <gtest/gtest.h>

#include "platform/disk_file_system.h"
#include "support/fakes.h"
#include "support/mem_disk.h"

namespace spelstak {
namespace {

struct Waiter {
  MemDisk disk;
  DiskFileSystem fs{disk};
  FakeClock clock;
};

TEST(LockWait, GivesUpWhenItsTimeIsUpOrAPauseCutsItShort) {
  const struct {
    double maxSeconds;
    double pauseAllows;  // what each pause says the wait may still last (< 0: no pause)
    double waited;
  } kCases[] = {{2, -1, 2}, {0, -1, 0}, {30, 0.5, 0.5}, {1, 5, 1}};
  for (const auto& c : kCases) {
    Waiter w;
    w.disk.heldElsewhere.insert("data/SPELSTAK.LCK");
    const double started = w.clock.now;
    LockWaitPause pause;
    if (c.pauseAllows >= 0) pause = [&, end = started + c.pauseAllows] { return end - w.clock.now; };
    LockWaitResult r = WaitForLock(w.fs, w.clock, "data/SPELSTAK.PLY", c.maxSeconds, pause);
    EXPECT_TRUE(r.TimedOut()) << c.maxSeconds;
    EXPECT_EQ(r.lock, nullptr);
    EXPECT_EQ(r.lockFile, "data/SPELSTAK.LCK");
    EXPECT_NEAR(w.clock.now - started, c.waited, 0.11) << c.maxSeconds << " " << c.pauseAllows;
    EXPECT_NEAR(w.clock.waits, c.waited / kLockRetrySeconds, 1.5);
  }
}

TEST(LockWait, HasTheLockOnceTheOtherNodeLetsGo) {
  Waiter w;
  w.disk.heldElsewhere.insert("SPELSTAK.LCK");
  w.clock.onWait = [&](FakeClock& clock) {
    if (clock.waits == 5) w.disk.heldElsewhere.clear();
  };
  LockWaitResult r = WaitForLock(w.fs, w.clock, "SPELSTAK.dat", 10);
  ASSERT_TRUE(r.status.Succeeded());
  EXPECT_NE(r.lock, nullptr);
  EXPECT_EQ(w.disk.locksHeld, 1);
  r.lock.reset();
  EXPECT_EQ(w.disk.locksHeld, 0);
  // A failure other than a held lock is given back at once.
  w.disk.failAt = w.disk.calls + 1;
  r = WaitForLock(w.fs, w.clock, "SPELSTAK.dat", 10);
  EXPECT_EQ(r.status.err, EIO);
  EXPECT_FALSE(r.TimedOut());
}

}  // namespace
}  // namespace spelstak
