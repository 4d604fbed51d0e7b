// The local screen as plain data: 80x25 cells of a CP437 byte and a PC colour
// pair, a cursor, and a text window that scrolls. Rows and columns count from
// 1, as on the PC console. Output follows the PC console's rules: CR and LF
// each move to the start of the next line (scrolling the window on its last
// row), byte 29 moves one column left, byte 7 takes no cell (the console
// rings the bell); every other byte is a glyph, written in the current colour, and a
// glyph in column 80 wraps the cursor to the next line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace spelstak {

struct Cell {
  unsigned char ch = ' ';
  unsigned char fg = 7;  // PC colour 0-15
  unsigned char bg = 0;  // PC colour 0-7
  bool operator==(const Cell&) const = default;
};

class ScreenModel {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  ScreenModel();

  void Write(std::string_view bytes);
  void SetColour(int fg, int bg);
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }

  // Moves the cursor (clamped to the screen).
  void Locate(int row, int col);
  int CursorRow() const { return row_; }
  int CursorCol() const { return col_; }
  void SetCursorVisible(bool visible);
  bool CursorVisible() const { return cursorVisible_; }

  // The rows the text window covers; output scrolls within it. Moves the
  // cursor into the window when it is outside.
  void SetWindow(int top, int bottom);
  int WindowTop() const { return top_; }
  int WindowBottom() const { return bottom_; }

  // Clears the text window in the current colour and homes the cursor to its
  // top-left corner.
  void ClearWindow();

  const Cell& At(int row, int col) const;
  // The 80 glyph bytes of a row.
  std::string RowText(int row) const;
  // A row's glyphs with trailing blanks removed.
  std::string RowTrimmed(int row) const;

  // Raised on every change; the renderer redraws when it moved on.
  uint64_t Version() const { return version_; }

 private:
  void NewLine();
  void Scroll();
  Cell& CellAt(int row, int col);
  // A blank in the current colour, as clearing and scrolling leave.
  Cell Blank() const;

  std::array<std::array<Cell, kCols>, kRows> cells_{};
  int row_ = 1, col_ = 1;
  int top_ = 1, bottom_ = kRows;
  int fg_ = 7, bg_ = 0;
  bool cursorVisible_ = true;
  uint64_t version_ = 0;
};

}  // namespace spelstak
