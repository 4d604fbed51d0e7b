// STUB: replaced by the status rows.
#include "door/status_line.h"

namespace spelstak {

void DrawStatusLine(Call&, std::string& scratch) { scratch.clear(); }
void UpdateTimeLeft(Call&) {}

}  // namespace spelstak
