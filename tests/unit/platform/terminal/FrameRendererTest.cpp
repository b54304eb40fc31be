#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "Cp437.h"
#include "FrameRenderer.h"
#include "VtScreen.h"

namespace tarmelon {
namespace {

using e2e::VtCell;
using e2e::VtScreen;

// An xterm as its terminal description shows it.
RenderCaps XtermCaps(ColourDepth depth) {
  RenderCaps caps;
  caps.depth = depth;
  // Reporting every character as one cell wide keeps the UTF-8 glyphs; another width would put an
  // ASCII substitute in their place.
  caps.glyphs = Utf8Glyphs([](char32_t) { return 1; });
  caps.lineSetOn = "\x1b(0";
  caps.lineSetOff = "\x1b(B";
  caps.cursorHide = "\x1b[?25l";
  caps.cursorShow = "\x1b[?12l\x1b[?25h";
  caps.cursorVeryVisible = "\x1b[?12;25h";
  caps.shapeBlock = "\x1b[1 q";
  caps.shapeUnderline = "\x1b[3 q";
  return caps;
}

// A page of character and attribute pairs with the frame that shows it. The frame points into this
// object's own page, so a copy would still refer to the original's page; pass it by reference.
struct Screen {
  PageBytes page{};
  Frame frame;

  explicit Screen(std::uint8_t attribute = 0x07) {
    for (int i = 0; i < kPageBytes; i += 2) {
      page[static_cast<std::size_t>(i)] = ' ';
      page[static_cast<std::size_t>(i + 1)] = attribute;
    }
    frame.page = &page;
  }
  // Columns and rows count from 1. The text is not wrapped or clipped, so the caller has to keep
  // it within the row.
  void Write(int column, int row, std::string_view cp437, std::uint8_t attribute) {
    for (char c : cp437) {
      const auto at = static_cast<std::size_t>(CellOffset(column++, row));
      page[at] = static_cast<std::uint8_t>(c);
      page[at + 1] = attribute;
    }
  }
  std::uint8_t Char(int column, int row) const {
    return page[static_cast<std::size_t>(CellOffset(column, row))];
  }
  std::uint8_t Attribute(int column, int row) const {
    return page[static_cast<std::size_t>(CellOffset(column, row)) + 1];
  }
};

std::string Render(FrameRenderer& r, const Screen& s) {
  std::string out;
  r.Render(s.frame, out);
  return out;
}

// Compares what the emulator shows with what the page holds, cell by cell; the page's
// top-left cell at column left + 1, row top + 1, its rows from `firstRow` to `lastRow`.
void ExpectShows(const VtScreen& vt, const Screen& s, ColourDepth depth, int left = 0, int top = 0,
                 int firstRow = 1, int lastRow = kRows) {
  const bool mono = depth == ColourDepth::Mono || s.frame.mono;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      SCOPED_TRACE(testing::Message() << "cell " << column << "," << row);
      const VtCell cell = vt.At(left + column, top + row);
      const std::uint8_t a = s.Attribute(column, row);
      const bool pointer =
          s.frame.pointerShown && s.frame.pointerColumn == column && s.frame.pointerRow == row;
      const bool invisible = mono && (a & 0x77) == 0;
      const std::uint8_t ch = s.Char(column, row);
      ASSERT_EQ(cell.ch, invisible || ch == 0 ? ' ' : ch);
      ASSERT_EQ(cell.blink, !invisible && (a & 0x80) != 0);
      if (mono) {
        ASSERT_TRUE(cell.defaultColours);
        ASSERT_EQ(cell.reverse, ((a & 0x77) == 0x70) != pointer);
        ASSERT_EQ(cell.underline, (a & 0x77) == 0x01);
        ASSERT_EQ(cell.bold, !invisible && (a & 0x08) != 0);
        continue;
      }
      ASSERT_EQ(cell.reverse, pointer);
      ASSERT_EQ(cell.bg, (a >> 4) & 7);
      if (depth == ColourDepth::Eight) {
        ASSERT_EQ(cell.fg, a & 7);
        ASSERT_EQ(cell.bold, (a & 8) != 0);
      } else {
        ASSERT_EQ(cell.fg, a & 15);
        ASSERT_FALSE(cell.bold);
      }
    }
  }
  const CursorState& c = s.frame.cursor;
  ASSERT_EQ(vt.CursorVisible(), !c.Hidden());
  if (!c.Hidden()) {
    ASSERT_EQ(vt.CursorColumn(), left + c.column + 1);
    ASSERT_EQ(vt.CursorRow(), top + c.row + 1);
    ASSERT_EQ(vt.CursorBlock(), c.startLine == 0);
    ASSERT_EQ(vt.CursorUnderline(), c.startLine != 0);
  }
}

// Every cell around the page blank, in the terminal's own colours.
void ExpectSurroundBlank(const VtScreen& vt, int left, int top) {
  for (int row = 1; row <= vt.Rows(); ++row) {
    for (int column = 1; column <= vt.Columns(); ++column) {
      const bool page =
          column > left && column <= left + kColumns && row > top && row <= top + kRows;
      if (page) continue;
      SCOPED_TRACE(testing::Message() << "terminal cell " << column << "," << row);
      ASSERT_EQ(vt.At(column, row).ch, ' ');
      ASSERT_EQ(vt.At(column, row).bg, 0);
      ASSERT_FALSE(vt.At(column, row).defaultColours);
      ASSERT_FALSE(vt.At(column, row).reverse);
    }
  }
}

// The parameter is the terminal's colour depth and whether the page itself is monochrome.
class FrameRendererDepthTest : public testing::TestWithParam<std::pair<ColourDepth, bool>> {};

// Random frames one after the other, each sent as a difference against the one before: the
// emulator must show each of them exactly, with the terminal's repeat and erase and without.
TEST_P(FrameRendererDepthTest, EveryFrameShowsExactlyAfterItsDifference) {
  for (const bool runs : {false, true}) {
    SCOPED_TRACE(runs ? "with rep and ech" : "cell by cell");
    const auto [depth, monoPage] = GetParam();
    RenderCaps caps = XtermCaps(depth);
    // The three go on and off together, so the same frames are drawn once with the short forms for
    // runs and once without them.
    caps.repeat = caps.repeatAny = caps.eraseBlanks = runs;
    FrameRenderer r(caps);
    VtScreen vt(kColumns, kRows);
    // The fixed seed gives both passes and each parameter the same sequence of frames, so a
    // failing frame number can be reproduced.
    std::mt19937 random(1234);
    Screen s(0x17);
    s.frame.mono = monoPage;
    s.Write(1, 1, "╔══ Tarmelon ══╗ ░▒▓█ ñáé¿ ☺☻♥"_cp, 0x1E);
    for (int frame = 0; frame < 200; ++frame) {
      const int changes = static_cast<int>(random() % 40);
      for (int k = 0; k < changes; ++k) {
        // The offset may fall on a character or on an attribute, so a cell can change in either
        // half alone.
        const auto at = static_cast<std::size_t>(random() % kPageBytes);
        s.page[at] = static_cast<std::uint8_t>(random());
      }
      // Replaces a whole row at once, moving down and wrapping round: frame 28 writes row 1 + 28 %
      // 25 = 4.
      if (frame % 7 == 0) s.Write(1, 1 + frame % kRows, std::string(80, 'x'), 0x70);
      // A run of one cell, blanks as often as not, up to the end of a row.
      const int column = 1 + static_cast<int>(random() % kColumns);
      // From column 78 there are 80 - 78 + 1 = 3 cells left, so the length is 1 to 3 and the run
      // never leaves its row.
      const auto length = 1 + random() % static_cast<unsigned>(kColumns - column + 1);
      const char fill = random() % 2 == 0 ? ' ' : static_cast<char>(random());
      s.Write(column, 1 + static_cast<int>(random() % kRows), std::string(length, fill),
              static_cast<std::uint8_t>(random()));
      s.frame.pointerShown = random() % 3 != 0;
      s.frame.pointerColumn = 1 + static_cast<int>(random() % kColumns);
      s.frame.pointerRow = 1 + static_cast<int>(random() % kRows);
      s.frame.cursor.column = static_cast<int>(random() % kColumns);
      s.frame.cursor.row = static_cast<int>(random() % kRows);
      const std::uint8_t starts[] = {6, 0, 0x20, 12};
      s.frame.cursor.startLine = starts[random() % 4];
      // Renderer and emulator live through all 200 frames, so a cell wrongly left out of one
      // difference is still wrong on the screen when the frame is compared.
      vt.Feed(Render(r, s));
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      ExpectShows(vt, s, depth);
      if (HasFatalFailure()) return;
    }
  }
}

// The last pair is a monochrome page on a colour terminal, which has to look as it would at Mono
// depth.
INSTANTIATE_TEST_SUITE_P(Depths, FrameRendererDepthTest,
                         testing::Values(std::pair{ColourDepth::Direct, false},
                                         std::pair{ColourDepth::Sixteen, false},
                                         std::pair{ColourDepth::Eight, false},
                                         std::pair{ColourDepth::Mono, false},
                                         std::pair{ColourDepth::Sixteen, true}));

TEST(FrameRendererTest, DirectColourIsTheExactVgaColour) {
  FrameRenderer r(XtermCaps(ColourDepth::Direct));
  Screen s;
  s.Write(1, 1, "AB", 0x1C);
  const std::string out = Render(r, s);
  EXPECT_NE(out.find("38;2;255;85;85"), std::string::npos);
  EXPECT_NE(out.find("48;2;0;0;170"), std::string::npos);
}

TEST(FrameRendererTest, OnlyChangedCellsGoOut) {
  FrameRenderer r(XtermCaps(ColourDepth::Direct));
  VtScreen vt(kColumns, kRows);
  Screen s(0x71);
  for (int row = 2; row <= 24; ++row) s.Write(1, row, std::string(80, '\xB0'), 0x71);
  // The first three values are column, row and start line. After drawing elsewhere the renderer
  // has to bring the cursor back here, which ExpectShows checks.
  s.frame.cursor = {10, 10, 6, 7};
  vt.Feed(Render(r, s));
  EXPECT_EQ(Render(r, s), "");  // nothing changed, nothing sent

  // The worst single cell: far from the cursor, a new character in new colours.
  s.Write(80, 25, "\xDB", 0x8F);
  const std::string one = Render(r, s);
  vt.Feed(one);
  EXPECT_LT(one.size(), 64u);
  EXPECT_EQ(one.find("\x1b[2J"), std::string::npos);
  ExpectShows(vt, s, ColourDepth::Direct);

  // The pointer moving leaves the page as it was under it.
  s.frame.pointerShown = true;
  s.frame.pointerColumn = 40;
  s.frame.pointerRow = 12;
  vt.Feed(Render(r, s));
  // Two cells change: column 40 gets its page look back and column 41 is inverted. The size limit
  // shows that the rest is not sent.
  s.frame.pointerColumn = 41;
  const std::string moved = Render(r, s);
  vt.Feed(moved);
  EXPECT_LT(moved.size(), 64u);
  ExpectShows(vt, s, ColourDepth::Direct);
}

TEST(FrameRendererTest, SmallTerminalShowsANoticeUntilLargeEnough) {
  FrameRenderer r(XtermCaps(ColourDepth::Sixteen));
  VtScreen vt(60, 20);
  r.SetSize(60, 20);
  Screen s(0x1F);
  s.Write(1, 1, "Tarmelon", 0x1F);
  vt.Feed(Render(r, s));
  EXPECT_EQ(vt.Text(1), "Tarmelon necesita una terminal de 80x24 como mínimo; ahora");
  EXPECT_EQ(vt.Text(2), "tiene 60x20.");
  EXPECT_FALSE(vt.CursorVisible());
  EXPECT_EQ(Render(r, s), "");  // the notice stays without being sent again

  vt.Resize(30, 40);
  r.SetSize(30, 40);
  vt.Feed(Render(r, s));
  EXPECT_EQ(vt.Text(1), "Tarmelon necesita una terminal");
  EXPECT_EQ(vt.Text(2), "de 80x24 como mínimo; ahora");
  EXPECT_EQ(vt.Text(3), "tiene 30x40.");
  for (const auto& [columns, rows] : {std::pair(80, 23), std::pair(79, 24)}) {
    vt.Resize(columns, rows);
    r.SetSize(columns, rows);
    vt.Feed(Render(r, s));
    EXPECT_EQ(vt.Text(1), "Tarmelon necesita una terminal de 80x24 como mínimo; ahora tiene " +
                              std::to_string(columns) + "x" + std::to_string(rows) + ".");
  }

  vt.Resize(100, 30);
  r.SetSize(100, 30);
  std::string out;
  r.RenderLast(out);  // a resize repaints without a new frame
  vt.Feed(out);
  ExpectShows(vt, s, ColourDepth::Sixteen, 10, 2);
  ExpectSurroundBlank(vt, 10, 2);
}

// In a larger terminal the page stands in the middle, the rest blank in the terminal's own
// colours; after a resize it stands in the middle anew, nothing left where it stood.
TEST(FrameRendererTest, LargerTerminalShowsThePageInTheMiddle) {
  FrameRenderer r(XtermCaps(ColourDepth::Sixteen));
  VtScreen vt(120, 40);
  r.SetSize(120, 40);
  EXPECT_EQ(r.PageLeft(), 20);
  EXPECT_EQ(r.PageTop(), 7);
  Screen s(0x1F);
  s.Write(1, 1, "top-left", 0x4E);
  s.Write(73, 25, "corner", 0x4E);
  s.frame.cursor = {5, 3, 6, 7};
  s.frame.pointerShown = true;
  s.frame.pointerColumn = 80;
  s.frame.pointerRow = 1;
  vt.Feed(Render(r, s));
  ExpectShows(vt, s, ColourDepth::Sixteen, 20, 7);
  ExpectSurroundBlank(vt, 20, 7);

  // Odd sizes leave the spare column and row on the right and at the bottom.
  vt.Resize(101, 28);
  r.SetSize(101, 28);
  s.Write(10, 10, "moved", 0x70);
  vt.Feed(Render(r, s));
  EXPECT_EQ(r.PageLeft(), 10);
  EXPECT_EQ(r.PageTop(), 1);
  ExpectShows(vt, s, ColourDepth::Sixteen, 10, 1);
  ExpectSurroundBlank(vt, 10, 1);

  // Exactly the page's size: no surround.
  vt.Resize(kColumns, kRows);
  r.SetSize(kColumns, kRows);
  vt.Feed(Render(r, s));
  EXPECT_EQ(r.PageLeft(), 0);
  EXPECT_EQ(r.PageTop(), 0);
  ExpectShows(vt, s, ColourDepth::Sixteen);
}

// A terminal one row short shows 24 of the page's rows, following the focus and the cursor;
// a move scrolls the terminal and paints only the row that comes into view.
TEST(FrameRendererTest, ShortTerminalShowsTheRowsInUse) {
  struct Terminal {
    int columns;
    bool eraseInBackground;
  };
  for (const Terminal t : {Terminal{80, false}, Terminal{100, true}, Terminal{100, false}}) {
    SCOPED_TRACE(testing::Message() << t.columns << "x24, bce " << t.eraseInBackground);
    RenderCaps caps = XtermCaps(ColourDepth::Sixteen);
    caps.eraseInBackground = t.eraseInBackground;
    FrameRenderer r(caps);
    VtScreen vt(t.columns, 24);
    r.SetSize(t.columns, 24);
    const int left = (t.columns - kColumns) / 2;
    Screen s(0x1F);
    for (int row = 1; row <= kRows; ++row) {
      s.Write(1 + row, row, "row " + std::to_string(row), static_cast<std::uint8_t>(row));
    }
    s.frame.cursor.startLine = 0x20;
    s.frame.focus = {1, 24};  // the bar and the help line
    const std::string whole = Render(r, s);
    vt.Feed(whole);
    EXPECT_EQ(r.PageTop(), 0);
    ExpectShows(vt, s, ColourDepth::Sixteen, left, 0, 1, 24);
    ExpectSurroundBlank(vt, left, 0);

    s.frame.focus = {6, 25};  // a window whose shadow falls on row 25
    const std::string down = Render(r, s);
    vt.Feed(down);
    EXPECT_EQ(r.PageTop(), -1);
    ExpectShows(vt, s, ColourDepth::Sixteen, left, -1, 2, 25);
    ExpectSurroundBlank(vt, left, -1);
    // About one row's worth of bytes, where the whole screen takes 24.
    EXPECT_LT(down.size() * 12, whole.size()) << down.size() << " of " << whole.size();

    // Back up, with a change on a row that stays: the first row comes in, the change goes out.
    s.frame.focus = {1, 24};
    s.Write(40, 12, "new", 0x4E);
    const std::string up = Render(r, s);
    vt.Feed(up);
    EXPECT_EQ(r.PageTop(), 0);
    ExpectShows(vt, s, ColourDepth::Sixteen, left, 0, 1, 24);
    ExpectSurroundBlank(vt, left, 0);
    EXPECT_LT(up.size() * 10, whole.size()) << up.size() << " of " << whole.size();
    if (t.columns == kColumns) {
      RecordProperty("whole_view_bytes", static_cast<int>(whole.size()));
      RecordProperty("view_down_bytes", static_cast<int>(down.size()));
      RecordProperty("view_up_bytes", static_cast<int>(up.size()));
    }

    // The cursor on the last row comes before the focus.
    s.frame.cursor = {30, 24, 6, 7};
    vt.Feed(Render(r, s));
    EXPECT_EQ(r.PageTop(), -1);
    ExpectShows(vt, s, ColourDepth::Sixteen, left, -1, 2, 25);
  }
}

TEST(FrameRendererTest, BottomRightCellIsLeftWhereWritingItWouldScroll) {
  RenderCaps caps = XtermCaps(ColourDepth::Sixteen);
  caps.scrollsAtLastCell = true;
  Screen s(0x1F);
  s.Write(1, 1, "top", 0x1F);
  s.Write(79, 25, "YZ", 0x1F);
  {
    FrameRenderer r(caps);
    VtScreen vt(kColumns, kRows);
    vt.Feed(Render(r, s));
    EXPECT_EQ(vt.Text(1), "top");
    EXPECT_EQ(vt.At(79, 25).ch, 'Y');
    EXPECT_EQ(vt.At(80, 25).ch, ' ');
    EXPECT_TRUE(vt.At(80, 25).defaultColours);
  }
  {
    // On a larger terminal the page's corner is not the screen's.
    for (const auto& [columns, rows] : {std::pair{100, 30}, std::pair{81, 25}, std::pair{80, 26}}) {
      FrameRenderer r(caps);
      r.SetSize(columns, rows);
      VtScreen vt(columns, rows);
      vt.Feed(Render(r, s));
      EXPECT_EQ(vt.At(r.PageLeft() + 80, r.PageTop() + 25).ch, 'Z') << columns << "x" << rows;
    }
  }
}

TEST(FrameRendererTest, CursorShapesAndVisibility) {
  FrameRenderer r(XtermCaps(ColourDepth::Sixteen));
  Screen s;
  s.frame.cursor = {5, 3, 6, 7};
  const std::string first = Render(r, s);
  // Column 5 and row 3, counted from 0, become row 4 and column 6 in the sequence. Position,
  // visibility and shape all go out because nothing was sent before.
  EXPECT_NE(first.find("\x1b[4;6H\x1b[?12l\x1b[?25h\x1b[3 q"), std::string::npos);
  s.frame.cursor.startLine = 0;
  // From here each string is compared whole, so a change of shape or visibility alone must not
  // bring the position or a cell with it.
  EXPECT_EQ(Render(r, s), "\x1b[1 q");
  s.frame.cursor.startLine = 0x20;
  EXPECT_EQ(Render(r, s), "\x1b[?25l");
  s.frame.cursor = {0, 0, 12, 13};
  EXPECT_EQ(Render(r, s), "\x1b[H\x1b[?12l\x1b[?25h\x1b[3 q");

  // Without shapes, the block is the terminal's very visible cursor.
  RenderCaps plain = XtermCaps(ColourDepth::Sixteen);
  plain.shapeBlock.clear();
  plain.shapeUnderline.clear();
  plain.cursorShow = "<show>";
  plain.cursorVeryVisible = "<block>";
  FrameRenderer p(plain);
  s.frame.cursor = {0, 0, 0, 7};
  EXPECT_NE(Render(p, s).find("<block>"), std::string::npos);
  s.frame.cursor.startLine = 6;
  EXPECT_EQ(Render(p, s), "<show>");
}

TEST(FrameRendererTest, InvalidatePaintsEverythingAgain) {
  FrameRenderer r(XtermCaps(ColourDepth::Sixteen));
  VtScreen vt(kColumns, kRows);
  Screen s(0x4E);
  s.Write(3, 3, "hola", 0x1F);
  vt.Feed(Render(r, s));
  // These bytes reach the emulator without passing through the renderer, whose record of the
  // screen is now wrong. Without Invalidate, an unchanged frame would produce no output and the
  // junk would stay.
  vt.Feed("\x1b[0m\x1b[H\x1b[2Jjunk from a child");
  r.Invalidate();
  std::string out;
  r.RenderLast(out);
  vt.Feed(out);
  ExpectShows(vt, s, ColourDepth::Sixteen);
}

TEST(FrameRendererTest, OutsideUtf8LinesComeFromTheLineSet) {
  RenderCaps caps = XtermCaps(ColourDepth::Sixteen);
  // The string is read in pairs: a VT100 line character, then the byte this terminal wants for it.
  // Double lines share the single-line characters, so ╔ arrives as ┌.
  caps.glyphs = FallbackGlyphs("``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~");
  FrameRenderer r(caps);
  VtScreen vt(kColumns, kRows);
  Screen s;
  s.Write(1, 1, "╔═╗ñ"_cp, 0x07);
  s.Write(1, 2, "║x║¿"_cp, 0x07);
  s.Write(1, 3, "╚═╝é"_cp, 0x07);
  const std::string out = Render(r, s);
  vt.Feed(out);
  EXPECT_EQ(vt.Text(1), "┌─┐n");
  EXPECT_EQ(vt.Text(2), "│x│?");
  EXPECT_EQ(vt.Text(3), "└─┘e");
  for (char c : out) EXPECT_LT(static_cast<unsigned char>(c), 128);
  // The line set is left switched off after every frame.
  EXPECT_EQ(out.rfind("\x1b(B"), out.rfind("\x1b("));
}

}  // namespace
}  // namespace tarmelon
