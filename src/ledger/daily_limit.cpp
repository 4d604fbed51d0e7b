#include "ledger/daily_limit.h"

#include "door/data_files.h"
#include "door/door_error.h"
#include "door/output.h"
#include "ledger/ledger_keys.h"
#include "shell/answers.h"
#include "shell/startup.h"
#include "text/field_reader.h"
#include "text/field_writer.h"
#include "text/numeric_value.h"

namespace spelstak {

void CheckDailyLimit(Call& call) {
  const std::string& setting = call.cs.callTable.dailyLimit();
  if (setting == "U") return;
  LedgerState& ledger = call.ledger;
  const std::string& dayFile = call.files.dayFile;
  std::string caller = CallerName(call);
  std::string today = Today(call);
  {
    // Another node's play line cannot fall between our read and our append.
    auto lock = LockDataDirectory(call);
    bool exists = false;
    std::string text = ReadDataFileIfAny(call, dayFile, &exists);
    FieldReader reader(text);
    if (!text.empty() && !reader.NextField(&ledger.storedDate)) throw DoorError{kErrPastEndOfFile, 0};
    if (ledger.storedDate != today) {
      // A new day drops the old lines; the rewrite is atomic.
      ReplaceDataFile(call, dayFile, today + "\r\n");
    } else {
      std::string field;
      while (reader.NextField(&field))
        if (field == caller) ++ledger.PlaysToday;
    }
    AppendDataFile(call, dayFile, FieldText(caller, /*endsLine=*/true) + "\r\n");
    ++ledger.PlaysToday;
  }
  if (ledger.PlaysToday > NumericValue(setting)) RefuseExtraPlay(call);
}

void RefuseExtraPlay(Call& call) {
  ShowGreen(call, call.cs.outText = "Sorry you can only play this door ");
  ShowYellow(call, call.cs.outText = call.cs.callTable.dailyLimit());
  ShowGreen(call, call.cs.outText = " time(s) a day!!");
  EndLine(call);
  ShowGreen(call, call.cs.outText = "You will be able to play again tommorrow");
  EndLine(call);
  CloseDoor(call);
}

}  // namespace spelstak
