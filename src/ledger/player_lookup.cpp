/*
 * Settles who is playing and with how much money, shows it, and prepares the ledger for the saves
 * that follow. PlayerLookup works on the table already in memory, so the players file has to be
 * read first. It fills currentPlayer, lets AdvanceIfBroke raise the money, and only then copies
 * money and date to the matching rows and the record to startOfCallCopy.
 */
#include "ledger/player_lookup.h"

#include "door/answers.h"
#include "door/output.h"
#include "ledger/ledger_keys.h"
#include "ledger/players_file.h"
#include "text/number_text.h"
#include "text/numeric_value.h"

namespace spelstak {

namespace {

void ShowNotFound(LedgerCall& call) {
  ClearScreen(call);
  for (int i = 0; i < 10; ++i) {
    // Reset on every pass so the ten blank lines do not add up in the count.
    call.callState.lineCount = 0;
    EndLine(call);
  }
  ShowRed(call, "Your name was not found among the players");
  EndLine(call);
  ShowMagenta(call, "You will start out with an account of $2500");
  EndLine(call);
}

void AdvanceIfBroke(LedgerCall& call) {
  PlayerRecord& current = call.ledger.currentPlayer;
  // Money of 9 is replaced by 2500, not raised to 2509; exactly 10 is left alone.
  if (!(NumericValue(current.money) < 10)) return;
  current.money = NumberText(2500);
  ShowRed(call, "I see that you don't even have $10 left");
  EndLine(call);
  ShowWhite(call, "I'm going to advance you $2500 more.");
  EndLine(call);
  ShowMagenta(call, "Lets hope you can do better this time !!");
  EndLine(call);
}

void ShowStatistics(LedgerCall& call) {
  const PlayerRecord& current = call.ledger.currentPlayer;
  ShowRed(call, " Your statistics are:");
  EndLine(call);
  ShowWhite(call, "Name ------------=> ");
  ShowCyan(call, current.name);
  EndLine(call);
  ShowRed(call, "Money -----------=> ");
  ShowCyan(call, "$" + current.money);
  EndLine(call);
  ShowBlue(call, "Last Played -----=> ");
  ShowCyan(call, current.date);
  EndLine(call, " Today !");
  const DailyLimit& limit = call.callState.settings.dailyLimit;
  if (limit.limited) {
    ShowRed(call, "You are allowed ");
    ShowYellow(call, limit.text);
    ShowRed(call, " play(s) per day!!");
    EndLine(call);
    ShowGreen(call, "This is play number");
    // The number text brings its own leading blank, which parts it from the word before.
    ShowYellow(call, NumberText(call.ledger.playsToday));
    EndLine(call);
  }
}

}  // namespace

void DeriveFirstName(LedgerCall& call) {
  const std::string& name = call.callState.settings.userName;
  call.ledger.firstName = name.substr(0, name.find(' '));
}

void PlayerLookup(LedgerCall& call) {
  LedgerState& ledger = call.ledger;
  PlayerTable& table = ledger.table;
  std::string caller = CallerName(call);
  std::string today = Today(call);

  // Row numbers start at 1, so 0 can mean that no row has the name.
  if (int row = FindPlayer(table, caller)) {
    const PlayerRecord& found = table.rows[static_cast<size_t>(row)];
    ledger.currentPlayer = PlayerRecord{found.name, found.money, today};
    ledger.playerFound = true;
  } else {
    ShowNotFound(call);
    ++table.playerCount;
    table.Row(table.playerCount);  // room for the row SavePlayer fills
    ledger.currentPlayer = PlayerRecord{caller, "2500", today};
    ledger.newPlayerFlag = true;
    ledger.playerFound = true;
  }
  ShowWhite(call, "");
  AdvanceIfBroke(call);
  if (ledger.firstOfMonthFlag) {
    ShowBlue(call, "You are the first player this month");
    EndLine(call);
    ledger.firstOfMonthFlag = false;
  }
  ShowStatistics(call);
  PagePause(call);
  // FindPlayer stops at the first match; this loop also updates later rows of the same name.
  for (int i = 1, held = table.RowsHeld(); i <= held; ++i) {
    PlayerRecord& row = table.rows[static_cast<size_t>(i)];
    if (row.name == ledger.currentPlayer.name) {
      row.money = ledger.currentPlayer.money;
      row.date = ledger.currentPlayer.date;
    }
  }
  // Taken after the advance, so the copy holds 2500 for a caller who came in with less than 10.
  ledger.startOfCallCopy = ledger.currentPlayer;
}

}  // namespace spelstak
