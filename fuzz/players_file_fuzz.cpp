// Fuzzes the players file reader: any bytes parsed; a file that reads is
// written back and must read again with the same rows, each field as it
// was (a leading blank of a bare field and a double quote the writer drops
// aside), so a rewrite never shifts a field or loses a row.
#include <cstddef>
#include <cstdint>

#include "door/door_error.h"
#include "fuzz_fields.h"
#include "fuzz_machine.h"
#include "ledger/players_file.h"

namespace {

using spelstak::PlayerRecord;

void CheckSame(const PlayerRecord& was, const PlayerRecord& now, const std::string& text) {
  using spelstak::fuzz::SameField;
  if (!SameField(was.name, now.name) || !SameField(was.money, now.money) || !SameField(was.date, now.date))
    spelstak::fuzz::Fail("a record changed on its way through the file", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace spelstak;
  PlayerTable table;
  try {
    table = ParsePlayersFile(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const DoorError&) {
    return 0;
  }
  std::string text = PlayersFileText(table);
  PlayerTable again;
  try {
    again = ParsePlayersFile(text);
  } catch (const DoorError&) {
    fuzz::Fail("the players file the door wrote does not read", text);
  }
  if (again.playerCount != table.playerCount || again.RowsHeld() != table.RowsHeld())
    fuzz::Fail("rows were lost on the way through the file", text);
  CheckSame(table.bestEver, again.bestEver, text);
  CheckSame(table.lastChampion, again.lastChampion, text);
  for (size_t i = 1; i <= static_cast<size_t>(table.RowsHeld()); ++i) CheckSame(table.rows[i], again.rows[i], text);
  return 0;
}
