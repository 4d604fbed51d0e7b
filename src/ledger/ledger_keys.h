// What the ledger's rows go by: the caller's name as the ledger spells it,
// and today's date.
//
// A name goes into the players and day files through FieldText
// (text/field_writer.h), whose quoted fields cannot hold a double quote. So a
// name that needs quotes has its double quotes turned into single ones, once,
// when it enters the ledger: what is written then reads back equal to it.
#pragma once

#include <string>
#include <string_view>

#include "ledger/ledger_call.h"

namespace spelstak {

// The form of a name the ledger keys on: the name itself, or, for a name
// that needs quotes, the name with its double quotes made single quotes.
std::string LedgerName(std::string_view name);

// A user name as the door keys a caller on it: control bytes dropped, blanks
// trimmed and cut to the longest name, as the drop file's user name is read
// (CallerNameOfUser), then LedgerName. For
// the sysop's tools, which take names typed on a command line.
std::string LedgerNameOfUser(std::string_view userName);

// The caller's name as the ledger keys on it (from the drop file's user name).
std::string CallerName(LedgerCall& call);

// Today's date, MM-DD-YYYY, from the system clock.
std::string Today(LedgerCall& call);

}  // namespace spelstak
