/*
 * Decides when a text needs quotes, writes it as a field, and makes the name and date the ledger
 * goes by.
 */
#include "ledger/field_text.h"

#include <algorithm>

#include "text/date_text.h"

namespace spelstak {

bool NeedsQuotes(std::string_view text) {
  if (text.empty()) return false;
  if (text.front() == '"') return true;
  return text.find_first_of(",\r\n") != std::string_view::npos;
}

std::string FieldText(std::string_view text, bool endsLine) {
  // A double quote further inside, as in Big "Ace", needs no quoting and stays as it is.
  if (!NeedsQuotes(text) && !(endsLine && text.empty())) return std::string(text);
  std::string inner(text);
  std::replace(inner.begin(), inner.end(), '"', '\'');
  return '"' + inner + '"';
}

std::string LedgerName(std::string_view name) {
  std::string key(name);
  // Uses the same test as FieldText, so quoting the key later changes nothing more in it.
  if (NeedsQuotes(name)) std::replace(key.begin(), key.end(), '"', '\'');
  return key;
}

std::string CallerName(Call& call) { return LedgerName(call.cs.callTable.userName()); }

std::string Today(Call& call) { return DateText(call.platform.clock.Wall()); }

}  // namespace spelstak
