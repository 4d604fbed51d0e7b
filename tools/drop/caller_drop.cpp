#include "drop/caller_drop.h"

#include <array>

namespace spelstak::drop {

namespace {

constexpr long kSpeedWhenNoneGiven = 38400;
constexpr long kPortWhenNoneGiven = 1;

}  // namespace

std::string DoorDropText(const CallerDrop& drop) {
  std::array<std::string, 12> line;  // [1] to [11]
  line[2] = drop.name;
  if (drop.atConsole) {
    line[5] = "0";
    line[6] = "0";
  } else {
    // A given 2400 stays 2400; 0 becomes 38400.
    line[5] = std::to_string(drop.speed > 0 ? drop.speed : kSpeedWhenNoneGiven);
    line[6] = std::to_string(drop.port > 0 ? drop.port : kPortWhenNoneGiven);
  }
  line[7] = std::to_string(drop.minutesLeft);
  line[10] = drop.ansi ? "TRUE" : "FALSE";
  line[11] = drop.securityLevel;
  std::string text;
  for (size_t i = 1; i <= 11; ++i) text += line[i] + "\r\n";
  return text;
}

}  // namespace spelstak::drop
