/*
 * Plays console output onto a grid of cells. Write puts glyphs at the cursor and hands line ends
 * to NewLine, which calls Scroll on the window's last row. Locate and SetWindow clamp what they
 * store, so CellAt can index unchecked. Changes to cells, cursor or window raise the version.
 */
#include "platform/screen_model.h"

#include <algorithm>

namespace spelstak {
namespace {

// The array slot of a 1-based row or column.
size_t Slot(int oneBased) { return static_cast<size_t>(oneBased - 1); }

}  // namespace

ScreenModel::ScreenModel() = default;

Cell& ScreenModel::CellAt(int row, int col) { return cells_[Slot(row)][Slot(col)]; }

Cell ScreenModel::Blank() const { return Cell{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)}; }

const Cell& ScreenModel::At(int row, int col) const {
  row = std::clamp(row, 1, kRows);
  col = std::clamp(col, 1, kCols);
  return cells_[Slot(row)][Slot(col)];
}

// Masks rather than clamps: (31, 12) becomes (15, 4). No cell changes, so the version stays.
void ScreenModel::SetColour(int fg, int bg) {
  fg_ = fg & 15;
  bg_ = bg & 7;
}

void ScreenModel::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  ++version_;
}

void ScreenModel::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  ++version_;
}

void ScreenModel::SetWindow(int top, int bottom) {
  top_ = std::clamp(top, 1, kRows);
  // Clamping against the new top keeps at least one row: (10, 5) gives 10 to 10.
  bottom_ = std::clamp(bottom, top_, kRows);
  if (row_ < top_ || row_ > bottom_) {
    row_ = top_;
    col_ = 1;
  }
  ++version_;
}

void ScreenModel::ClearWindow() {
  for (int r = top_; r <= bottom_; ++r) cells_[Slot(r)].fill(Blank());
  row_ = top_;
  col_ = 1;
  ++version_;
}

void ScreenModel::Scroll() {
  for (int r = top_; r < bottom_; ++r) cells_[Slot(r)] = cells_[Slot(r + 1)];
  cells_[Slot(bottom_)].fill(Blank());
}

void ScreenModel::NewLine() {
  col_ = 1;
  // Locate may put the cursor below the window; with window 1 to 24, a line end on row 25 only
  // returns to column 1.
  if (row_ == bottom_) {
    Scroll();
  } else if (row_ < kRows) {
    ++row_;
  }
}

void ScreenModel::Write(std::string_view bytes) {
  for (char ch : bytes) {
    unsigned char b = static_cast<unsigned char>(ch);
    // Each byte counts alone, so a CR LF pair moves down two lines.
    if (b == 13 || b == 10) {
      NewLine();
    } else if (b == 29) {
      if (col_ > 1) --col_;
    } else if (b == 7) {
      // The bell is rung by the console; it takes no cell.
    } else {
      CellAt(row_, col_) = Cell{b, static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
      // The wrap is immediate: a glyph in column 80 of the window's last row scrolls at once.
      if (col_ == kCols) {
        NewLine();
      } else {
        ++col_;
      }
    }
  }
  ++version_;
}

std::string ScreenModel::RowText(int row) const {
  std::string s;
  for (const Cell& c : cells_[Slot(std::clamp(row, 1, kRows))]) s.push_back(static_cast<char>(c.ch));
  return s;
}

std::string ScreenModel::RowTrimmed(int row) const {
  std::string s = RowText(row);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace spelstak
