/*
 * Ends a call in one fixed sequence that does not return to its caller.
 */
#include "ledger/finish_call.h"

#include "door/answers.h"
#include "door/closing.h"
#include "door/output.h"
#include "ledger/bulletins.h"
#include "ledger/players_file.h"
#include "ledger/standings.h"
#include "text/text_util.h"

namespace spelstak {

void FinishCall(LedgerCall& call) {
  CallState& callState = call.callState;
  callState.lineCount = 0;
  EndLine(call);
  EndLine(call);
  // Saved before the question below, so the record does not wait on the caller's answer.
  SavePlayer(call);  // nothing until PlayerLookup has filled currentPlayer
  ShowYellow(call, "Would you like to see the FINAL scores (Y/n) ?");
  // Anything but n or N, an empty answer included, shows the scores.
  if (UpperCase(ReadAnswer(call)) != "N") {
    ClearScreen(call);
    ShowStandings(call);
  }
  ShowCyan(call, "Making the Bulletins... Please wait .....");
  EndLine(call);
  EndLine(call);
  WriteBulletins(call);
  CloseDoor(call);
}

}  // namespace spelstak
