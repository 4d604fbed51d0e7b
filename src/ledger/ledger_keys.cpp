#include "ledger/ledger_keys.h"

#include <algorithm>

#include "text/date_text.h"
#include "text/field_writer.h"

namespace spelstak {

std::string LedgerName(std::string_view name) {
  std::string key(name);
  if (NeedsQuotes(name)) std::replace(key.begin(), key.end(), '"', '\'');
  return key;
}

std::string CallerName(LedgerCall& call) { return LedgerName(call.cs.settings.userName); }

std::string Today(LedgerCall& call) { return DateText(call.platform.clock.Wall()); }

}  // namespace spelstak
