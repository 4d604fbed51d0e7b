// Dates as MM-DD-YYYY and times of day as HH:MM:SS (24-hour).
#pragma once

#include <string>

#include "platform/clock.h"

namespace spelstak {

std::string DateText(const CivilTime& t);
std::string TimeText(const CivilTime& t);

}  // namespace spelstak
