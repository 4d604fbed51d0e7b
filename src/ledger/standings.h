// The monthly competition and the scores screen: the month test and reset
// (last month's leader becomes champion and may become the best score ever,
// the table is emptied), the standing line and ShowStandings.
#pragma once

#include <string>
#include <vector>

#include "ledger/ledger_call.h"
#include "ledger/player_table.h"

namespace spelstak {

// Whether some row, from row 1 down, is from an earlier month than `today`
// (MM-DD-YYYY) by month number alone: the current month is greater than the
// row's, or it is January and the row is from December. The year is not
// compared; a row whose date names no month 1-12 (blank, garbled) is passed over.
bool MonthDue(const PlayerTable& table, const std::string& today);
// Runs MonthlyReset when MonthDue.
void MonthlyTest(LedgerCall& call);
// In memory only: firstOfMonthFlag set, bestEver raised to row 1 when row 1
// is worth more, lastChampion := row 1, the table emptied. SavePlayer carries
// the reset to the file.
void MonthlyReset(LedgerCall& call);
// The reset's change to the table: row 1 crowned (lastChampion, and bestEver
// when it is worth more), the rows emptied.
void ResetStandings(PlayerTable& table);
// Whether a row's date names a month 1-12 in its first two characters. Only
// such a date counts in the month test: a blank or garbled one read as month 0
// would start a new month and wipe every row.
bool DateNamesAMonth(const std::string& date);
// The reset as SavePlayer applies it to the file just re-read: nothing when
// another node has already started the month there (the month test no longer
// fires); otherwise every row goes, except rows saved this month (same month
// and year as `today`) by another node since start-up, that is rows not among
// `startUpRows`. The first row that goes is the leader who becomes champion
// (and maybe best ever), as row 1 is when no other node has saved meanwhile.
void CarryResetInto(PlayerTable& table, const std::string& today, const std::vector<PlayerRecord>& startUpRows);

// The standing line: the name in 25 columns, the money as dollars grouped by
// threes right-aligned in 13, 5 blanks, the date. *highlight is set when
// `name` is the caller's.
std::string FormatStandingLine(const std::string& callerName, const std::string& name, const std::string& money,
                               const std::string& date, bool* highlight = nullptr);
std::string FormatStandingLine(const std::string& callerName, const PlayerRecord& record, bool* highlight = nullptr);

// The scores screen: best ever, last month's champion, positions 1 to 9.
void ShowStandings(LedgerCall& call);

}  // namespace spelstak
