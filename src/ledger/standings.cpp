/*
 * Decides from the rows' dates whether a new month has begun, moves the leader into the honours,
 * and lays out the scores screen. MonthlyReset applies the reset to the table in memory and keeps
 * the rows it saw in resetRows; CarryResetInto repeats it on a table read later, using those rows
 * to tell which ones were saved in between. Both crown by row order, so the rows must come in
 * sorted with the most money first. The positions on the screen follow the same order.
 */
#include "ledger/standings.h"

#include <algorithm>
#include <vector>

#include "door/answers.h"
#include "door/output.h"
#include "ledger/ledger_keys.h"
#include "text/number_text.h"
#include "text/numeric_value.h"

namespace spelstak {

namespace {

constexpr size_t kNameWidth = 25;
constexpr size_t kMoneyWidth = 13;
constexpr int kListedRows = 9;

double MonthOf(const std::string& date) { return NumericValue(date.substr(0, 2)); }

// A whole month number 1-12 (see DateNamesAMonth).
bool NamesAMonth(double month) { return month >= 1 && month <= 12 && month == static_cast<int>(month); }

bool SameMonthAndYear(const std::string& date, const std::string& today) {
  // The lengths are tested first because compare throws when its start, here the year at position
  // 6, lies past the end of the string.
  return date.size() >= 10 && today.size() >= 10 && date.compare(0, 2, today, 0, 2) == 0 &&
         date.compare(6, 4, today, 6, 4) == 0;
}

// Last month's leader takes the honours.
void Crown(PlayerTable& table, const PlayerRecord& leader) {
  // Strictly greater, so a tie leaves the older record standing.
  if (NumericValue(leader.money) > NumericValue(table.bestEver.money)) table.bestEver = leader;
  table.lastChampion = leader;
}

// "$" and the text in groups of three from the right (whatever the
// characters are), or the text alone when it is 13 characters or more.
std::string MoneyPart(std::string money) {
  // The leading blank of a number text would otherwise be counted as a digit when grouping.
  if (!money.empty() && money[0] == ' ') money.erase(0, 1);
  size_t length = money.size();
  std::string part;
  if (length >= 13) {
    part = money;
  } else {
    // Taking 1 off the length keeps the head at one to three characters: "2500" gives one group
    // and a head of 1, so "$2,500", while "250" gives no group and "$250". Length 0 is set apart
    // because the unsigned subtraction would wrap.
    size_t groups = length == 0 ? 0 : (length - 1) / 3;
    size_t head = length - 3 * groups;
    part = "$" + money.substr(0, head);
    for (size_t g = 0; g < groups; ++g) part += "," + money.substr(head + 3 * g, 3);
  }
  if (part.size() < kMoneyWidth) part.insert(0, kMoneyWidth - part.size(), ' ');
  return part;
}

}  // namespace

bool MonthDue(const PlayerTable& table, const std::string& today) {
  double current = MonthOf(today);
  for (int i = 1, held = table.RowsHeld(); i <= held; ++i) {
    double month = MonthOf(table.rows[static_cast<size_t>(i)].date);
    if (!NamesAMonth(month)) continue;
    if (current > month || (current == 1 && month == 12)) return true;
  }
  return false;
}

void MonthlyTest(LedgerCall& call) {
  if (MonthDue(call.ledger.table, Today(call))) MonthlyReset(call);
}

void MonthlyReset(LedgerCall& call) {
  LedgerState& ledger = call.ledger;
  ledger.firstOfMonthFlag = true;
  PlayerTable& table = ledger.table;
  // The rows are copied before ResetStandings runs, since it sets the count to 0 and RowsHeld
  // would then report none.
  ledger.resetRows.clear();
  for (int i = 1, held = table.RowsHeld(); i <= held; ++i)
    ledger.resetRows.push_back(table.rows[static_cast<size_t>(i)]);
  ResetStandings(table);
  ledger.resetPending = true;
}

void ResetStandings(PlayerTable& table) {
  // Row(1) makes a blank row when the table has none, so there is a record to crown.
  Crown(table, table.Row(1));
  // The rows stay in the vector, but with a count of 0 RowsHeld hides them from every loop here.
  table.playerCount = 0;
}

bool DateNamesAMonth(const std::string& date) { return NamesAMonth(MonthOf(date)); }

void CarryResetInto(PlayerTable& table, const std::string& today, const std::vector<PlayerRecord>& startUpRows) {
  if (!MonthDue(table, today)) return;
  std::vector<PlayerRecord> seen = startUpRows;  // each start-up row matches one file row
  // Starts with a blank record for the unused rows[0].
  std::vector<PlayerRecord> kept{PlayerRecord{}};
  bool crowned = false;
  for (int i = 1, held = table.RowsHeld(); i <= held; ++i) {
    const PlayerRecord& row = table.rows[static_cast<size_t>(i)];
    auto known = std::find(seen.begin(), seen.end(), row);
    bool savedSince = known == seen.end();
    // Each match is used up, so duplicates are counted one by one: a row present once at start-up
    // and twice in the file now has its second copy treated as saved since.
    if (!savedSince) seen.erase(known);
    // A row changed since start-up but dated in another month goes too, and can be the one
    // crowned.
    if (savedSince && SameMonthAndYear(row.date, today)) {
      kept.push_back(row);
    } else if (!crowned) {
      Crown(table, row);
      crowned = true;
    }
  }
  table.rows = std::move(kept);
  // Leaves out the blank entry at 0: two kept rows make three entries and a count of 2.
  table.playerCount = static_cast<int>(table.rows.size()) - 1;
}

std::string FormatStandingLine(const std::string& callerName, const std::string& name, const std::string& money,
                               const std::string& date, bool* highlight) {
  if (highlight) *highlight = name == callerName;
  std::string line = name;
  // A name longer than 25 characters is not cut; it pushes the money and date to the right.
  if (line.size() < kNameWidth) line.append(kNameWidth - line.size(), ' ');
  line += MoneyPart(money);
  line += "     ";
  line += date;
  return line;
}

std::string FormatStandingLine(const std::string& callerName, const PlayerRecord& record, bool* highlight) {
  return FormatStandingLine(callerName, record.name, record.money, record.date, highlight);
}

void ShowStandings(LedgerCall& call) {
  const PlayerTable& table = call.ledger.table;
  std::string caller = CallerName(call);
  ClearScreen(call);
  ShowMagenta(call, "");
  ShowMagenta(call, "     The Top Scoring Player Ever Was:");
  EndLine(call);
  ShowRed(call, "   " + FormatStandingLine(caller, table.bestEver));
  EndLine(call);
  EndLine(call);
  ShowMagenta(call, "     Last Months Top Champion Was:");
  EndLine(call);
  ShowGreen(call, "   " + FormatStandingLine(caller, table.lastChampion));
  EndLine(call);
  EndLine(call);
  ShowMagenta(call, "Your Standings Compared To Others:");
  EndLine(call);
  ShowGreen(call, "");
  for (int j = 1, held = table.RowsHeld(); j <= held && j <= kListedRows; ++j) {
    bool own = false;
    std::string line = FormatStandingLine(caller, table.rows[static_cast<size_t>(j)], &own);
    Show(call, own ? Colour::kWhite : Colour::kGreen, " " + NumberText(j) + " " + line);
    EndLine(call);
  }
  EndLine(call);
  PagePause(call);
}

}  // namespace spelstak
