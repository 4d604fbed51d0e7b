/*
 * Derives the ledger's keys, passing names from either source through LedgerName so that they
 * compare equal.
 */
#include "ledger/ledger_keys.h"

#include <algorithm>

#include "text/caller_name.h"
#include "text/date_text.h"
#include "text/field_writer.h"
#include "text/text_util.h"

namespace spelstak {

std::string LedgerName(std::string_view name) {
  std::string key(name);
  // With a comma inside, A "B", C becomes A 'B', C; without one, A "B" stays as it is.
  if (NeedsQuotes(name)) std::replace(key.begin(), key.end(), '"', '\'');
  return key;
}

std::string LedgerNameOfUser(std::string_view userName) { return LedgerName(CallerNameOfUser(userName)); }

std::string CallerName(LedgerCall& call) { return LedgerName(call.callState.settings.userName); }

std::string Today(LedgerCall& call) { return DateText(call.platform.clock.Wall()); }

}  // namespace spelstak
