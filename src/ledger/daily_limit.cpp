#include "ledger/daily_limit.h"

#include "door/answers.h"
#include "door/closing.h"
#include "door/data_files.h"
#include "door/door_error.h"
#include "door/output.h"
#include "ledger/day_file.h"
#include "ledger/ledger_keys.h"
#include "text/field_reader.h"
#include "text/field_writer.h"
#include "text/numeric_value.h"

namespace spelstak {

void CheckDailyLimit(LedgerCall& call) {
  const DailyLimit& limit = call.callState.settings.dailyLimit;
  if (!limit.limited) return;
  LedgerState& ledger = call.ledger;
  const std::string& dayFile = call.files.dayFile;
  std::string caller = CallerName(call);
  std::string today = Today(call);
  {
    // Another node's play line cannot fall between our read and our append.
    auto lock = LockDataDirectory(call, dayFile);
    bool exists = false;
    std::string text = ReadDataFileIfAny(call, dayFile, &exists);
    const std::string play = PlayLine(caller);
    FieldReader reader(text);
    if (!text.empty() && !reader.NextField(&ledger.storedDate)) throw PastEndOf(dayFile);
    if (ledger.storedDate != today) {
      // A new day drops the old lines; the rewrite is atomic.
      ReplaceDataFile(call, dayFile, today + "\r\n");
      AppendDataFile(call, dayFile, play);
    } else {
      std::string field;
      while (reader.NextField(&field))
        if (field == caller) ++ledger.playsToday;
      std::string_view kept = reader.ReadPart();
      if (kept.size() == text.size() && (kept.back() == '\n' || kept.back() == '\r') && !reader.EndedInOpenQuote()) {
        AppendDataFile(call, dayFile, play);
      } else {
        // An edited file without its last line end, with an end-of-file mark
        // or with a stray double quote is rewritten: an append would run into
        // its last name, land after the mark, where no reader sees it, or
        // inside the open quote, where no play is counted.
        std::string whole(kept);
        if (reader.EndedInOpenQuote()) whole += '"';
        if (whole.back() != '\n' && whole.back() != '\r') whole += "\r\n";
        ReplaceDataFile(call, dayFile, whole + play);
      }
    }
    ++ledger.playsToday;
  }
  if (ledger.playsToday > limit.plays) RefuseExtraPlay(call);
}

void RefuseExtraPlay(LedgerCall& call) {
  ShowGreen(call, "Sorry you can only play this door ");
  ShowYellow(call, call.callState.settings.dailyLimit.text);
  ShowGreen(call, " time(s) a day!!");
  EndLine(call);
  ShowGreen(call, "You will be able to play again tommorrow");
  EndLine(call);
  CloseDoor(call);
}

}  // namespace spelstak
