// How the ledger's texts go into its comma-separated files so that the field
// reader gives them back as they were. An ordinary text is written as it is;
// only a text the reader would cut or shift (a comma or line end inside it, or
// a leading double quote) is written between double quotes. Leading blanks
// stay bare: the reader drops them, as the money's leading blank is meant to
// be dropped (names come trimmed from the drop file). A quoted
// field cannot hold a double quote, so such a text has its double quotes
// turned into single ones, once, when it enters the ledger (LedgerName).
#pragma once

#include <string>
#include <string_view>

#include "shell/call.h"

namespace spelstak {

// Whether `text`, written bare, would not read back as itself.
bool NeedsQuotes(std::string_view text);

// `text` as a field on disk: bare, or quoted when it needs quotes. A field
// that ends its line is quoted when empty too, since the reader would
// otherwise take the next line's first field in its place.
std::string FieldText(std::string_view text, bool endsLine = false);

// The form of a name the ledger keys on: the name itself, or, for a name
// that needs quotes, the name with its double quotes made single quotes, so
// that what is written reads back equal to it.
std::string LedgerName(std::string_view name);

// The caller's name as the ledger keys on it (from the drop file's user name).
std::string CallerName(Call& call);

// Today's date, MM-DD-YYYY, from the system clock.
std::string Today(Call& call);

}  // namespace spelstak
