// STUB: replaced by the standings.
#include "ledger/standings.h"

namespace spelstak {

void MonthlyTest(Call&) {}
void MonthlyReset(Call&) {}
std::string FormatStandingLine(const std::string&, const std::string&, const std::string&,
                               const std::string&, bool* highlight) {
  if (highlight) *highlight = false;
  return {};
}
void ShowStandings(Call&) {}

}  // namespace spelstak
