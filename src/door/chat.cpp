// STUB: replaced by chat and recall.
#include "door/chat.h"

namespace spelstak {

void RunChat(Call&, std::string) {}
void ShowSysopRecall(Call&, std::string& scratch) { scratch.clear(); }

}  // namespace spelstak
