// The real clock and generator, and the hang-up signals. The one check of a
// wait against the clock has bounds far wider than any machine's delay.
#include "platform/clock.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

#include "platform/hangup_signal.h"

namespace spelstak {
namespace {

TEST(SystemClock, SecondsSinceMidnightNeverGoBack) {
  auto clock = NewSystemClock();
  double first = clock->Now();
  EXPECT_GE(first, 0.0);
  EXPECT_LT(first, 86400.0);
  double previous = first;
  for (int i = 0; i < 1000; ++i) {
    double now = clock->Now();
    ASSERT_GE(now, previous);
    previous = now;
  }
  CivilTime t = clock->Wall();
  EXPECT_GE(t.year, 2000);
  EXPECT_TRUE(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31);
  EXPECT_TRUE(t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second <= 60);
}

// With nothing to read the wait runs to its time-out; a byte arriving during
// a long wait ends it long before that, and is left for the reader. (The
// bounds are a tenth of a second and half a minute: no speed is measured.)
TEST(SystemClock, WaitReturnsForAReadableDescriptor) {
  auto clock = NewSystemClock();
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  double start = clock->Now();
  clock->Wait({-1, fds[0]}, 0.1);
  EXPECT_GE(clock->Now() - start, 0.09);

  std::thread caller([&] {
    ::poll(nullptr, 0, 100);
    EXPECT_EQ(::write(fds[1], "x", 1), 1);
  });
  start = clock->Now();
  clock->Wait({-1, fds[0]}, 60);
  double waited = clock->Now() - start;
  caller.join();
  EXPECT_LT(waited, 30) << "the wait ran to its time-out";
  char byte = 0;
  EXPECT_EQ(::read(fds[0], &byte, 1), 1);
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST(Random, SeedDecidesTheSequence) {
  auto a = NewRandom(), b = NewRandom();
  a->Seed(43200.25);
  b->Seed(43200.25);
  std::vector<double> first;
  for (int i = 0; i < 1000; ++i) {
    double u = a->Uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    ASSERT_EQ(u, b->Uniform());
    first.push_back(u);
  }
  b->Seed(43200.5);  // a fraction of a second later is another sequence
  int same = 0;
  for (double u : first) same += u == b->Uniform();
  EXPECT_LT(same, 5);
}

TEST(HangupSignal, HangupAndTerminateAreRememberedPipeIgnored) {
  InstallHangupHandlers();
  for (int sig : {SIGHUP, SIGTERM}) {
    ResetHangupForTest();
    EXPECT_FALSE(HangupRequested());
    ASSERT_EQ(::raise(sig), 0);
    EXPECT_TRUE(HangupRequested()) << sig;
  }
  ResetHangupForTest();
  ASSERT_EQ(::raise(SIGPIPE), 0);  // still running
  EXPECT_FALSE(HangupRequested());
}

// A signal that came after the last check but before the wait began (the
// release banner's five seconds) still ends the wait at once.
TEST(HangupSignal, ASignalJustBeforeAWaitEndsIt) {
  InstallHangupHandlers();
  ResetHangupForTest();
  auto clock = NewSystemClock();
  ASSERT_EQ(::raise(SIGHUP), 0);
  double start = clock->Now();
  clock->Wait({}, 60);
  EXPECT_LT(clock->Now() - start, 30) << "the wait ran to its time-out";
  ResetHangupForTest();
  start = clock->Now();
  clock->Wait({}, 0.1);
  EXPECT_GE(clock->Now() - start, 0.09) << "a forgotten signal still ends waits";
}

// Once a hang-up has come every Wait returns at once; Sleep keeps its pace, so
// the lock wait of the save after a hang-up does not spin for its 30 seconds.
TEST(HangupSignal, SleepRunsItsTimeAfterASignal) {
  InstallHangupHandlers();
  ResetHangupForTest();
  auto clock = NewSystemClock();
  ASSERT_EQ(::raise(SIGHUP), 0);
  double start = clock->Now();
  clock->Sleep(0.2);
  EXPECT_GE(clock->Now() - start, 0.19) << "the sleep ended early";
  ResetHangupForTest();
}

}  // namespace
}  // namespace spelstak
