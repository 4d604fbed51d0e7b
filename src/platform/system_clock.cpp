// The system clock: seconds since local midnight read once at start and then
// carried on by the monotonic clock, the calendar from the system clock, and
// waiting by poll(). The generator is a seeded 64-bit Mersenne twister.
#include <poll.h>
#include <time.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "platform/clock.h"
#include "platform/hangup_signal.h"

namespace spelstak {
namespace {

double MonotonicSeconds() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

class SystemClock : public Clock {
 public:
  SystemClock() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    monotonicStart_ = MonotonicSeconds();
    tm local{};
    time_t secs = now.tv_sec;
    ::localtime_r(&secs, &local);
    startOfDay_ = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(now.tv_nsec) / 1e9;
  }

  double Now() override { return startOfDay_ + (MonotonicSeconds() - monotonicStart_); }

  CivilTime Wall() override {
    time_t secs = ::time(nullptr);
    tm local{};
    ::localtime_r(&secs, &local);
    return CivilTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
  }

  // A signal ends the wait early (poll gives EINTR), so a hang-up is seen at
  // once; the caller simply checks and waits again.
  void Wait(const std::vector<int>& fds, double seconds) override {
    std::vector<pollfd> polled;
    for (int fd : fds)
      if (fd >= 0) polled.push_back(pollfd{fd, POLLIN, 0});
    if (HangupWakeFd() >= 0) polled.push_back(pollfd{HangupWakeFd(), POLLIN, 0});
    int ms = seconds <= 0 ? 0 : static_cast<int>(std::ceil(std::fmin(seconds, 86400.0) * 1000.0));
    (void)::poll(polled.data(), polled.size(), ms);
  }

  // Sleeps on through signals: each early wake-up sleeps what is left.
  void Sleep(double seconds) override {
    const double until = MonotonicSeconds() + seconds;
    for (double left = seconds; left > 0; left = until - MonotonicSeconds())
      (void)::poll(nullptr, 0, static_cast<int>(std::ceil(std::fmin(left, 86400.0) * 1000.0)));
  }

 private:
  double startOfDay_ = 0;
  double monotonicStart_ = 0;
};

class MersenneRandom : public Random {
 public:
  // Every bit of the seed counts, fractions of a second included.
  void Seed(double seed) override {
    uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    engine_.seed(bits);
  }

  // The top 53 bits as a fraction: exactly uniform on [0, 1), never 1.
  double Uniform() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace

std::unique_ptr<Clock> NewSystemClock() { return std::make_unique<SystemClock>(); }
std::unique_ptr<Random> NewRandom() { return std::make_unique<MersenneRandom>(); }

}  // namespace spelstak
