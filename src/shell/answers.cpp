// STUB: replaced by the answer routines.
#include "shell/answers.h"

namespace spelstak {

void ReadAnswer(Call& call) { call.answers.answerText.clear(); }
void EndLine(Call&) {}
void PagePause(Call&) {}

}  // namespace spelstak
