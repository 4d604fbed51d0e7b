/*
 * Formats a civil time's date and time of day as zero-padded text, each through a bounded local
 * buffer.
 */
#include "text/date_text.h"

#include <cstdio>

namespace spelstak {

std::string DateText(const CivilTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month, t.day, t.year);
  return buf;
}

std::string TimeText(const CivilTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return buf;
}

}  // namespace spelstak
