// Fuzzes the local screen model: the input is a run of operations (a byte
// with the high bit clear is written; a set high bit picks a window, cursor
// move, colour or clear from the next two bytes). After each one the cursor
// and the window must lie on the screen; at the end every cell must show a
// glyph that is not a control character on the sysop's terminal.
#include <cstddef>
#include <cstdint>

#include "fuzz_machine.h"
#include "platform/cp437.h"
#include "platform/screen_model.h"

namespace {

using spelstak::ScreenModel;

void CheckCursor(const ScreenModel& s) {
  if (s.CursorRow() < 1 || s.CursorRow() > ScreenModel::kRows || s.CursorCol() < 1 ||
      s.CursorCol() > ScreenModel::kCols || s.WindowTop() < 1 || s.WindowBottom() > ScreenModel::kRows ||
      s.WindowTop() > s.WindowBottom())
    spelstak::fuzz::Fail("the cursor or the window left the screen");
}

void CheckGlyphs(const ScreenModel& s) {
  for (int r = 1; r <= ScreenModel::kRows; ++r)
    for (int c = 1; c <= ScreenModel::kCols; ++c) {
      char32_t glyph = spelstak::Cp437ToUnicode(s.At(r, c).ch);
      if (glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0))
        spelstak::fuzz::Fail("a cell would reach the terminal as a control character", s.RowText(r));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScreenModel s;
  size_t i = 0;
  while (i < size) {
    const uint8_t op = data[i++];
    if ((op & 0x80) == 0 || i + 2 > size) {
      // Every byte value is written, the high ones through their own op.
      s.Write(std::string(1, static_cast<char>(op)));
    } else {
      const int a = static_cast<int8_t>(data[i]), b = static_cast<int8_t>(data[i + 1]);
      i += 2;
      switch (op & 7) {
        case 0: s.SetWindow(a, b); break;
        case 1: s.Locate(a, b); break;
        case 2: s.SetColour(a, b); break;
        case 3: s.ClearWindow(); break;
        case 4: s.SetCursorVisible(a & 1); break;
        default: s.Write(std::string{static_cast<char>(a), static_cast<char>(b)}); break;
      }
    }
    CheckCursor(s);
  }
  CheckGlyphs(s);
  return 0;
}
