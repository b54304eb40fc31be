/*
 * Writes characters into the video page at the cursor, inside a text window that wraps and
 * scrolls. Write hands its characters to Put, which acts on control codes or stores a cell and
 * moves the cursor; LineFeed and ScrollUp take over at the window's edges. Window bounds and cell
 * offsets count from 1, while the page's cursor counts from 0, hence the additions and
 * subtractions of 1. New and blanked cells take the current attribute.
 */
#include "Crt.h"

namespace tarmelon {

void Crt::TextColor(int colour) {
  // Keeps the background bits and takes bit 7 from `colour`: 0x17 with colour 14 becomes 0x1E.
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (colour & 0x8F));
}

void Crt::TextBackground(int colour) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((colour & 7) << 4));
}

void Crt::Window(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kColumns || y2 > kRows || x1 > x2 || y1 > y2) return;
  left_ = x1;
  top_ = y1;
  right_ = x2;
  bottom_ = y2;
  // Must follow the new bounds, as GotoXY counts from them and checks against them.
  GotoXY(1, 1);
}

void Crt::GotoXY(int x, int y) {
  // In a window starting at column 10, x = 3 is screen column 12, stored as 11.
  const int col = left_ + x - 1, row = top_ + y - 1;
  if (x < 1 || y < 1 || col > right_ || row > bottom_) return;
  video_.SetCursorPosition(col - 1, row - 1);
}

int Crt::WhereX() const {
  return video_.Cursor().column + 1 - left_ + 1;
}
int Crt::WhereY() const {
  return video_.Cursor().row + 1 - top_ + 1;
}

void Crt::Write(std::string_view cp437) {
  for (char c : cp437) Put(c);
}

void Crt::WriteLn(std::string_view cp437) {
  Write(cp437);
  Put('\r');
  Put('\n');
}

void Crt::Put(char c) {
  const CursorState cur = video_.Cursor();
  int col = cur.column + 1, row = cur.row + 1;
  switch (c) {
    case '\a':
      speaker_.Beep();
      return;
    case '\b':
      // Moves back without erasing, and stops at the window's left edge.
      if (col > left_) video_.SetCursorPosition(col - 2, row - 1);
      return;
    case '\n':
      LineFeed();
      return;
    case '\r':
      video_.SetCursorPosition(left_ - 1, row - 1);
      return;
    default:
      break;
  }
  {
    // Character and attribute change under one guard, so that a handler does not see half a cell.
    auto cli = video_.InterruptsOff();
    video_.Set(CellOffset(col, row), static_cast<std::uint8_t>(c));
    video_.Set(CellOffset(col, row) + 1, attr_);
  }
  if (++col > right_) {
    video_.SetCursorPosition(left_ - 1, row - 1);
    LineFeed();
  } else {
    video_.SetCursorPosition(col - 1, row - 1);
  }
}

// Keeps the column. On the bottom row the text moves up instead and the cursor stays where it is.
void Crt::LineFeed() {
  const CursorState cur = video_.Cursor();
  const int row = cur.row + 1;
  if (row < bottom_) {
    video_.SetCursorPosition(cur.column, row);
  } else {
    ScrollUp(top_);
  }
}

// Copies from the top down, so that a row is read before it is overwritten. BlankRow takes the
// guard again while it is held here, so the guard must allow nesting.
void Crt::ScrollUp(int fromRow) {
  auto cli = video_.InterruptsOff();
  for (int r = fromRow; r < bottom_; ++r) {
    for (int c = left_; c <= right_; ++c) {
      video_.Set(CellOffset(c, r), video_.Get(CellOffset(c, r + 1)));
      video_.Set(CellOffset(c, r) + 1, video_.Get(CellOffset(c, r + 1) + 1));
    }
  }
  BlankRow(bottom_);
}

void Crt::BlankRow(int row) {
  auto cli = video_.InterruptsOff();
  for (int c = left_; c <= right_; ++c) {
    video_.Set(CellOffset(c, row), ' ');
    video_.Set(CellOffset(c, row) + 1, attr_);
  }
}

void Crt::ClrScr() {
  for (int r = top_; r <= bottom_; ++r) BlankRow(r);
  video_.SetCursorPosition(left_ - 1, top_ - 1);
}

void Crt::ClrEol() {
  const CursorState cur = video_.Cursor();
  auto cli = video_.InterruptsOff();
  for (int c = cur.column + 1; c <= right_; ++c) {
    video_.Set(CellOffset(c, cur.row + 1), ' ');
    video_.Set(CellOffset(c, cur.row + 1) + 1, attr_);
  }
}

// Rows below the cursor's move up by one; those above it and the cursor itself stay.
void Crt::DelLine() {
  ScrollUp(video_.Cursor().row + 1);
}

void Crt::TextMode(std::uint8_t mode) {
  lastMode_ = mode;
  left_ = 1;
  top_ = 1;
  right_ = kColumns;
  bottom_ = kRows;
  // Bounds and attribute are reset before the clearing, which uses both.
  NormVideo();
  ClrScr();
}

}  // namespace tarmelon
