#include "ledger/finish_call.h"

#include "door/output.h"
#include "ledger/bulletins.h"
#include "ledger/players_file.h"
#include "ledger/standings.h"
#include "shell/answers.h"
#include "shell/startup.h"
#include "text/text_util.h"

namespace spelstak {

void FinishCall(Call& call) {
  CallState& cs = call.cs;
  cs.lineCount = 0;
  cs.outText.clear();
  EndLine(call);
  EndLine(call);
  SavePlayer(call);  // nothing until PlayerLookup has filled CurrentPlayer
  ShowYellow(call, cs.outText = "Would you like to see the FINAL scores (Y/n) ?");
  ReadAnswer(call);
  if (UpperCase(call.answers.answerText) != "N") {
    ClearScreen(call);
    ShowStandings(call);
  }
  ShowCyan(call, cs.outText = "Making the Bulletins... Please wait .....");
  EndLine(call);
  EndLine(call);
  WriteBulletins(call);
  CloseDoor(call);
}

}  // namespace spelstak
