/*
 * Plays the door's devices in memory, steered by public fields that a test sets before or during a
 * run. Keys and bytes for the door wait in queues and are taken from the front, while its output
 * collects in sent, or in held until a flush. Waiting moves the same now from which the calendar
 * time is worked out.
 */
#include "support/fakes.h"

#include <cstdio>

namespace spelstak {

std::string FakeConsole::ReadKey() {
  if (keys.empty()) return {};
  std::string k = keys.front();
  keys.pop_front();
  return k;
}

void FakeConsole::Type(const std::string& chars) {
  for (char c : chars) keys.push_back(std::string(1, c));
}

Status FakeSerial::Open(const std::string& dev, long b) {
  if (failOpen) return Status::Error(ENOENT, "open", dev);
  device = dev;
  baud = b;
  open = true;
  return Status::Ok();
}

// The count and the hook come first, so a failed or dropped write still counts, and a hook that
// drops carrier affects this very write.
Status FakeSerial::Write(const std::string& bytes) {
  ++writes;
  if (onWrite) onWrite(*this);
  if (failWrites > 0) {
    --failWrites;
    return Status::Error(EIO, "write", device);
  }
  if (!carrier) return Status::Ok();  // far side gone: dropped
  (gathers ? held : sent) += bytes;
  return Status::Ok();
}

Status FakeSerial::Flush(std::string* unsent) {
  if (held.empty()) return Status::Ok();
  if (failFlushes > 0) {
    --failFlushes;
    *unsent = std::move(held);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    held.clear();
    return Status::Error(EIO, "write", device);
  }
  ++flushes;
  sent += held;
  held.clear();
  return Status::Ok();
}

Status FakeSerial::ReadByte(unsigned char* byte) {
  if (toDoor.empty()) return Status::Error(EAGAIN, "read", device);
  *byte = static_cast<unsigned char>(toDoor[0]);
  toDoor.erase(0, 1);
  return Status::Ok();
}

std::string FakeSerial::TakeSent() {
  std::string s;
  s.swap(sent);
  return s;
}

CivilTime FakeClock::Wall() {
  // The calendar moves on with `now` from the start time (12:00:00 at 43200).
  long total =
      static_cast<long>(start.hour) * 3600 + start.minute * 60 + start.second + static_cast<long>(now - 12 * 3600.0);
  CivilTime t = start;
  long days = total >= 0 ? total / 86400 : -1;
  total -= days * 86400;
  t.hour = static_cast<int>(total / 3600);
  t.minute = static_cast<int>(total / 60 % 60);
  t.second = static_cast<int>(total % 60);
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Goes day by day so that months and years roll over: with now at 86400, total came to 86400, so
  // days is 1 and 12-24 becomes 12-25 at 00:00:00.
  for (long d = 0; d < days; ++d) {
    int len = kDays[t.month - 1] + (t.month == 2 && t.year % 4 == 0 ? 1 : 0);
    if (++t.day > len) {
      t.day = 1;
      if (++t.month > 12) {
        t.month = 1;
        ++t.year;
      }
    }
  }
  return t;
}

void FakeClock::Wait(const std::vector<int>&, double seconds) {
  ++waits;
  if (onWait) onWait(*this);
  while (!wakeAt.empty() && wakeAt.front() < now) wakeAt.pop_front();
  // With now at 100 and a wake time of 103, a wait of 5 stops at 103 and keeps the entry; the next
  // wait finds it here, removes it and takes no time.
  if (!wakeAt.empty() && wakeAt.front() == now) {
    wakeAt.pop_front();
    return;
  }
  if (!wakeAt.empty() && wakeAt.front() - now < seconds) {
    waited += wakeAt.front() - now;
    now = wakeAt.front();
    return;
  }
  now += seconds;
  waited += seconds;
}

double FakeRandom::Uniform() {
  if (!values.empty()) {
    double v = values[next % values.size()];
    ++next;
    return v;
  }
  // Unsigned overflow simply wraps. The top 53 bits divided by 2^53 give a value from 0 up to but
  // not including 1.
  state = state * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(state >> 11) / 9007199254740992.0;
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string Escaped(const std::string& bytes) {
  std::string out;
  for (char byte : bytes) {
    // A plain char may be negative, and the byte E9 would then print as FFFFFFE9.
    const auto c = static_cast<unsigned char>(byte);
    switch (c) {
      case 27: out += "\\e"; break;
      case 13: out += "\\r"; break;
      case 10: out += "\\n"; break;
      case 7: out += "\\a"; break;
      case 8: out += "\\b"; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c >= 32 && c < 127) {
          out.push_back(static_cast<char>(c));
        } else {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", c);
          out += buf;
        }
    }
  }
  return out;
}

}  // namespace spelstak
