// Time for the door. Now() is seconds since midnight of the day the door
// started, read from the system clock once and then carried on by the
// monotonic clock: it counts on past midnight (86400 and more) and ignores
// clock steps, so a call that spans midnight keeps its limits. Wall() is the
// system's calendar date and time of day, for the texts written to files.
#pragma once

#include <memory>
#include <vector>

namespace spelstak {

struct CivilTime {
  int year = 1990, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() = 0;
  virtual CivilTime Wall() = 0;
  // Sleeps until one of `fds` (those >= 0) is readable or `seconds` pass,
  // whichever comes first. The fake clock moves its time on instead.
  virtual void Wait(const std::vector<int>& fds, double seconds) = 0;
  // Sleeps `seconds` whatever comes meanwhile, a hang-up signal included: for
  // a retry that must keep its pace after a hang-up, when every Wait returns
  // at once (the lock wait of the save that follows one).
  virtual void Sleep(double seconds) { Wait({}, seconds); }
};

std::unique_ptr<Clock> NewSystemClock();

// A uniform pseudo-random generator.
class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(double seed) = 0;
  virtual double Uniform() = 0;  // in [0, 1)
};

std::unique_ptr<Random> NewRandom();

}  // namespace spelstak
