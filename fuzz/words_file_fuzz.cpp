// Fuzzes the words file reader: any bytes parsed; a list that reads is
// written back and must read again with the same records, each field as it
// was (a leading blank of a bare field and a double quote the writer drops
// aside), so a rewrite never shifts a field or loses a word.
#include <cstddef>
#include <cstdint>

#include "fuzz_fields.h"
#include "fuzz_machine.h"
#include "game/word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace spelstak;
  WordList list;
  if (!ParseWordsFile(std::string(reinterpret_cast<const char*>(data), size), &list)) return 0;
  std::string text = WordsFileText(list);
  WordList again;
  if (!ParseWordsFile(text, &again)) fuzz::Fail("the words file the door wrote does not read", text);
  if (again.count != list.count) fuzz::Fail("words were lost on the way through the file", text);
  for (int i = 1; i <= list.count; ++i) {
    if (!fuzz::SameField(list.Score(i), again.Score(i)) || !fuzz::SameField(list.Word(i), again.Word(i)) ||
        !fuzz::SameField(list.AddedBy(i), again.AddedBy(i)))
      fuzz::Fail("a record changed on its way through the file", text);
  }
  return 0;
}
