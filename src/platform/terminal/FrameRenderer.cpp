#include "FrameRenderer.h"

#include <algorithm>
#include <vector>

#include "Cp437.h"
#include "TerminalSgr.h"

namespace tarmelon {
namespace {

void AppendNumber(std::string& out, int n) {
  out += std::to_string(n);
}

// The notice, broken into lines of at most `width` characters at blanks where it can be.
std::vector<std::string> NoticeLines(int columns, int rows) {
  const std::string_view notice =
      "Tarmelon necesita una terminal de 80x24 como mínimo; ahora tiene "_cp;
  std::string text(notice);
  text += std::to_string(columns) + "x" + std::to_string(rows) + ".";
  std::vector<std::string> lines;
  const auto width = static_cast<std::size_t>(std::max(1, columns));
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = std::min(text.size(), start + width);
    if (end < text.size()) {
      const std::size_t blank = text.rfind(' ', end);
      if (blank != std::string::npos && blank > start) end = blank;
    }
    lines.push_back(text.substr(start, end - start));
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
  }
  return lines;
}

}  // namespace

FrameRenderer::FrameRenderer(RenderCaps caps) : caps_(std::move(caps)) {}

void FrameRenderer::SetSize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  viewRows_ = std::min(rows, kRows);
  // An odd column or row to spare goes to the right and the bottom.
  const bool fits = ShowsPage();
  left_ = fits ? (columns - kColumns) / 2 : 0;
  top_ = fits ? (rows - viewRows_) / 2 : 0;
  firstRow_ = std::clamp(firstRow_, 1, kRows - viewRows_ + 1);
  screenKnown_ = false;
  noticeShown_ = false;
  cursorColumn_ = cursorRow_ = 0;
}

void FrameRenderer::Invalidate() {
  // SetSize forgets the screen and the cursor position only; the style and the cursor's look have
  // to be forgotten here too.
  SetSize(columns_, rows_);
  styleKnown_ = false;
  lineSet_ = false;
  look_ = CursorLook::Unknown;
}

void FrameRenderer::Render(const Frame& frame, std::string& out) {
  page_ = *frame.page;
  frame_ = frame;
  // The kept frame must point at the copy, since the caller's page may be gone by the time of
  // RenderLast.
  frame_.page = &page_;
  hasFrame_ = true;
  Paint(out);
}

void FrameRenderer::RenderLast(std::string& out) {
  if (hasFrame_) Paint(out);
}

void FrameRenderer::Paint(std::string& out) {
  if (!ShowsPage()) {
    if (!noticeShown_) PaintNotice(out);
    return;
  }
  noticeShown_ = false;
  FollowFocus(out);
  PaintCells(out);
  if (lineSet_) {
    out += caps_.lineSetOff;
    lineSet_ = false;
  }
  PlaceCursor(out);
}

CellStyle FrameRenderer::SurroundStyle() const {
  // The page's own black, where it has colours; a monochrome terminal's black is its own.
  CellStyle black;
  if ((left_ > 0 || top_ > 0) && caps_.depth != ColourDepth::Mono) black.fg = black.bg = 0;
  return black;
}

void FrameRenderer::ClearScreen(std::string& out) {
  const CellStyle black = SurroundStyle();
  SetStyle(black, out);
  out += "\x1b[H\x1b[2J";
  cursorColumn_ = cursorRow_ = 1;
  if (!(black == CellStyle{}) && !caps_.eraseInBackground) PaintSurround(black, out);
  shadow_.fill(Cell{});
}

void FrameRenderer::PaintSurround(const CellStyle& black, std::string& out) {
  for (int row = 1; row <= rows_; ++row) PaintSurroundRow(row, black, out);
}

void FrameRenderer::PaintSurroundRow(int row, const CellStyle& black, std::string& out) {
  const Cell blank{' ', black};
  const auto run = [&](int column, int count) {
    if (count <= 0) return;
    MoveTo(column, row, out);
    PutRun(blank, count, out);
  };
  const bool pageRow = row > top_ && row <= top_ + viewRows_;
  // The bottom-right cell is left alone where writing it would scroll.
  const int width = caps_.scrollsAtLastCell && row == rows_ ? columns_ - 1 : columns_;
  if (!pageRow) {
    run(1, width);
    return;
  }
  run(1, left_);
  run(left_ + kColumns + 1, width - left_ - kColumns);
}

void FrameRenderer::FollowFocus(std::string& out) {
  const int first = FollowView(firstRow_, viewRows_, frame_.focus, frame_.cursor);
  if (first == firstRow_) return;
  if (screenKnown_) Scroll(first - firstRow_, out);
  firstRow_ = first;
}

void FrameRenderer::Scroll(int lines, std::string& out) {
  // Only a view as tall as the terminal moves, so the whole screen scrolls: a line feed on
  // the last row, a reverse index on the first. The lines that come in are blank in the
  // current colours where erasing takes them, else in the terminal's own.
  const CellStyle black = SurroundStyle();
  SetStyle(black, out);
  const int count = std::abs(lines);
  const auto width = static_cast<std::ptrdiff_t>(kColumns);
  const auto kept = static_cast<std::ptrdiff_t>(viewRows_ - count) * width;
  const auto begin = shadow_.begin();
  if (lines > 0) {
    MoveTo(1, rows_, out);
    out.append(static_cast<std::size_t>(count), '\n');
    std::move(begin + count * width, begin + count * width + kept, begin);
    std::fill(begin + kept, begin + kept + count * width, Cell{});
  } else {
    MoveTo(1, 1, out);
    for (int k = 0; k < count; ++k) out += "\x1bM";
    std::move_backward(begin, begin + kept, begin + kept + count * width);
    std::fill(begin, begin + count * width, Cell{});
  }
  if (black == CellStyle{} || caps_.eraseInBackground) return;
  const int firstNew = lines > 0 ? rows_ - count + 1 : 1;
  for (int row = firstNew; row < firstNew + count; ++row) PaintSurroundRow(row, black, out);
}

void FrameRenderer::PaintNotice(std::string& out) {
  ClearScreen(out);
  // The shadow holds blanks, not the notice, so the next full frame has to clear the screen again.
  screenKnown_ = false;
  SetLook(CursorLook::Hidden, out);
  int row = 1;
  for (const std::string& line : NoticeLines(columns_, rows_)) {
    if (row > rows_) break;
    MoveTo(1, row++, out);
    for (char c : line) Put(static_cast<std::uint8_t>(c), out);
  }
  if (lineSet_) {
    out += caps_.lineSetOff;
    lineSet_ = false;
  }
  noticeShown_ = true;
}

void FrameRenderer::PaintCells(std::string& out) {
  if (!screenKnown_) {
    ClearScreen(out);
    screenKnown_ = true;
  }
  const PageBytes& page = page_;
  std::array<Cell, kColumns> line;
  for (int view = 1; view <= viewRows_; ++view) {
    const int row = firstRow_ + view - 1;
    for (int column = 1; column <= kColumns; ++column) {
      const auto offset = static_cast<std::size_t>(CellOffset(column, row));
      Cell& cell = line[static_cast<std::size_t>(column - 1)];
      cell = {page[offset], StyleFor(page[offset + 1], caps_.depth, frame_.mono)};
      if (cell.style.invisible) cell.ch = ' ';
      if (frame_.pointerShown && column == frame_.pointerColumn && row == frame_.pointerRow) {
        cell.style.reverse = !cell.style.reverse;
      }
    }
    // The bottom-right cell is left alone where writing it would scroll.
    const bool cornerRow = top_ + view == rows_ && left_ + kColumns == columns_;
    const int last = caps_.scrollsAtLastCell && cornerRow ? kColumns - 1 : kColumns;
    Cell* shown = &shadow_[static_cast<std::size_t>((view - 1) * kColumns)];
    for (int column = 1; column <= last;) {
      const auto i = static_cast<std::size_t>(column - 1);
      if (line[i] == shown[i]) {
        ++column;
        continue;
      }
      // A run of changed cells alike.
      int count = 1;
      while (column + count <= last && line[i + static_cast<std::size_t>(count)] == line[i] &&
             !(line[i + static_cast<std::size_t>(count)] ==
               shown[i + static_cast<std::size_t>(count)])) {
        ++count;
      }
      MoveTo(left_ + column, top_ + view, out);
      SetStyle(line[i].style, out);
      PutRun(line[i], count, out);
      for (int k = 0; k < count; ++k) shown[i + static_cast<std::size_t>(k)] = line[i];
      column += count;
    }
  }
}

void FrameRenderer::PutRun(const Cell& cell, int count, std::string& out) {
  const Glyph& g = caps_.glyphs[cell.ch];
  const std::string n = std::to_string(count);
  // What erasing leaves is a blank in the background colour, and nothing else of the style.
  const bool plainBlank = cell.ch == ' ' && !cell.style.reverse && !cell.style.underline;
  // The cursor stays: the next change on the row costs a move of up to 4 bytes.
  if (caps_.eraseBlanks && plainBlank && !g.lineSet &&
      static_cast<std::size_t>(count) > n.size() + 3 + 4) {
    if (lineSet_) {
      out += caps_.lineSetOff;
      lineSet_ = false;
    }
    // With one digit this takes 4 bytes, and 4 more are allowed for the move, so 9 blanks are the
    // shortest run erased.
    out.append("\x1b[").append(n).push_back('X');
    return;
  }
  const std::string rest = std::to_string(count - 1);
  if (caps_.repeat && (g.length == 1 || caps_.repeatAny) && !g.lineSet && count > 1 &&
      static_cast<std::size_t>(count - 1) * g.length > rest.size() + 3) {
    // The first character is written and the others repeated. One-byte glyphs gain from 6 cells
    // on, where the repeat takes 4 bytes against 5.
    Put(cell.ch, out);
    out.append("\x1b[").append(rest).push_back('b');
    cursorColumn_ += count - 1;
    // Some emulators (libvterm, under Vim and Neovim among others) take a repeat that ends
    // next to the margin as having reached it: the cursor is placed anew after one.
    if (cursorColumn_ >= columns_) cursorRow_ = 0;
    return;
  }
  for (int k = 0; k < count; ++k) Put(cell.ch, out);
}

void FrameRenderer::PlaceCursor(std::string& out) {
  const CursorState& c = frame_.cursor;
  if (c.Hidden()) {
    SetLook(CursorLook::Hidden, out);
    return;
  }
  MoveTo(left_ + std::clamp(c.column + 1, 1, kColumns),
         top_ + std::clamp(c.row + 2 - firstRow_, 1, viewRows_), out);
  SetLook(c.startLine == 0 ? CursorLook::Block : CursorLook::Underline, out);
}

void FrameRenderer::SetLook(CursorLook look, std::string& out) {
  if (look == look_) return;
  const bool hasShapes = !caps_.shapeBlock.empty();
  if (look == CursorLook::Hidden) {
    out += caps_.cursorHide;
  } else if (hasShapes) {
    // A shape sequence does not by itself make a hidden cursor visible, so it is shown first;
    // between block and underline the shape is enough.
    if (look_ == CursorLook::Hidden || look_ == CursorLook::Unknown) out += caps_.cursorShow;
    out += look == CursorLook::Block ? caps_.shapeBlock : caps_.shapeUnderline;
  } else if (look == CursorLook::Block && !caps_.cursorVeryVisible.empty()) {
    out += caps_.cursorVeryVisible;
  } else {
    out += caps_.cursorShow;
  }
  look_ = look;
}

void FrameRenderer::MoveTo(int column, int row, std::string& out) {
  // Relative moves need a known position. Row 0 marks it unknown, and then only the absolute forms
  // further down apply.
  const bool known = cursorRow_ != 0;
  if (known && row == cursorRow_ && column == cursorColumn_) return;
  if (known && row == cursorRow_ + 1 && column == 1) {
    out += "\r\n";
  } else if (known && row == cursorRow_ && column == 1) {
    out += '\r';
  } else if (known && row == cursorRow_ && column > cursorColumn_) {
    out += "\x1b[";
    // A distance of 1 is the default and left out: from column 10, column 11 is ESC [ C and column
    // 15 is ESC [ 5 C.
    if (column - cursorColumn_ > 1) AppendNumber(out, column - cursorColumn_);
    out += 'C';
  } else if (row == 1 && column == 1) {
    out += "\x1b[H";
  } else {
    out += "\x1b[";
    AppendNumber(out, row);
    out += ';';
    AppendNumber(out, column);
    out += 'H';
  }
  cursorColumn_ = column;
  cursorRow_ = row;
}

void FrameRenderer::SetStyle(const CellStyle& style, std::string& out) {
  AppendSgr(styleKnown_ ? &style_ : nullptr, style, caps_.depth, out);
  style_ = style;
  styleKnown_ = true;
}

void FrameRenderer::Put(std::uint8_t ch, std::string& out) {
  const Glyph& g = caps_.glyphs[ch];
  if (g.lineSet != lineSet_) {
    out += g.lineSet ? caps_.lineSetOn : caps_.lineSetOff;
    lineSet_ = g.lineSet;
  }
  out += g.Text();
  // In the last column terminals differ: some wait to wrap, some have wrapped already.
  if (++cursorColumn_ > columns_) cursorRow_ = 0;
}

}  // namespace tarmelon
