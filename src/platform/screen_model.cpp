/*
 * Applies output bytes to the grid of cells. Write sends each byte to the cursor or to a cell, and
 * NewLine scrolls when the cursor is on the window's bottom row. Locate and SetWindow clamp what
 * they store, so CellAt indexes without a check.
 */
#include "platform/screen_model.h"

#include <algorithm>

namespace spelstak {

ScreenModel::ScreenModel() = default;

Cell& ScreenModel::CellAt(int row, int col) { return cells_[row - 1][col - 1]; }

Cell ScreenModel::Blank() const { return Cell{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)}; }

const Cell& ScreenModel::At(int row, int col) const {
  row = std::clamp(row, 1, kRows);
  col = std::clamp(col, 1, kCols);
  return cells_[row - 1][col - 1];
}

void ScreenModel::SetColour(int fg, int bg) {
  // Masked, not clamped: foreground 17 becomes 1, and background 9 becomes 1.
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
  // Clamped against the new top, so the window keeps at least one row: (20, 5) gives 20 to 20.
  bottom_ = std::clamp(bottom, top_, kRows);
  if (row_ < top_ || row_ > bottom_) {
    row_ = top_;
    col_ = 1;
  }
  ++version_;
}

void ScreenModel::ClearWindow() {
  for (int r = top_; r <= bottom_; ++r) cells_[r - 1].fill(Blank());
  row_ = top_;
  col_ = 1;
  ++version_;
}

void ScreenModel::Scroll() {
  for (int r = top_; r < bottom_; ++r) cells_[r - 1] = cells_[r];
  cells_[bottom_ - 1].fill(Blank());
}

void ScreenModel::NewLine() {
  col_ = 1;
  // Locate can put the cursor below the window: there it moves down without scrolling, and on row
  // 25 it only returns to column 1.
  if (row_ == bottom_) {
    Scroll();
  } else if (row_ < kRows) {
    ++row_;
  }
}

void ScreenModel::Write(std::string_view bytes) {
  for (char ch : bytes) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b == 13 || b == 10) {
      NewLine();
    } else if (b == 29) {
      if (col_ > 1) --col_;
    } else if (b == 7) {
      // The bell is rung by the console; it takes no cell.
    } else {
      CellAt(row_, col_) = Cell{b, static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
      // Wraps at once, so a CR right after a glyph in column 80 moves down a second line.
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
  for (const Cell& c : cells_[std::clamp(row, 1, kRows) - 1]) s.push_back(static_cast<char>(c.ch));
  return s;
}

std::string ScreenModel::RowTrimmed(int row) const {
  std::string s = RowText(row);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace spelstak
