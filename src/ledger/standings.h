// The month test and reset, standing lines and the scores screen.
#pragma once

#include <string>

#include "shell/call.h"

namespace spelstak {

void MonthlyTest(Call& call);
void MonthlyReset(Call& call);
// The standing line; *highlight is set when `name` is the caller's.
std::string FormatStandingLine(const std::string& callerName, const std::string& name,
                               const std::string& money, const std::string& date,
                               bool* highlight = nullptr);
void ShowStandings(Call& call);

}  // namespace spelstak
