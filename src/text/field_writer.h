// The writing half of the field reader (text/field_reader.h): how a text goes
// into a comma-separated data file so that the reader gives it back as it
// was. An ordinary text is written as it is; only a text the reader would cut
// or shift is written between double quotes: a comma, line end or Ctrl-Z
// inside it, a double quote as its first non-blank character, a field of
// blanks only (or empty) that ends its line, which the reader would otherwise
// take from the next line, and a byte-order mark at the start of a file's
// first field, which the reader passes over, and a text with leading blanks,
// which the reader drops, unless it is a number text (" 2500"): its leading
// blank is meant to be dropped, and it stays bare so existing files keep
// their bytes.
#pragma once

#include <string>
#include <string_view>

namespace spelstak {

// Whether `text`, written bare anywhere in a line, would not read back as itself.
bool NeedsQuotes(std::string_view text);

// `text` as a field on disk: bare, or quoted when it needs quotes (or is a
// blank field ending its line, or begins the file with a byte-order mark). A
// quoted field cannot hold a double quote, so any in the text are left out
// of it; the ledger turns them into single quotes before its names ever get
// here.
std::string FieldText(std::string_view text, bool endsLine = false, bool startsFile = false);
// The same field appended to *out, for a file written a piece at a time.
void AppendFieldText(std::string* out, std::string_view text, bool endsLine = false, bool startsFile = false);

}  // namespace spelstak
