// The desktop in a terminal larger than its page: the page in the middle, blank all round,
// the mouse on the page's cells wherever it stands, and the page in the middle anew after a
// resize.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <string>
#include <utility>

#include "DesktopSession.h"

namespace tarmelon::e2e {
namespace {

constexpr int kDirectorio = 5, kArchivo = 16, kAcerca = 65;  // the titles' columns on the bar

// The page's top-left cell lies `left` columns and `top` rows into the terminal.
struct Page {
  int left, top;
  int Column(int column) const { return left + column; }
  int Row(int row) const { return top + row; }
};

// Every cell around the page blank and black.
void ExpectSurroundBlank(const VtScreen& vt, Page p) {
  for (int row = 1; row <= vt.Rows(); ++row) {
    for (int column = 1; column <= vt.Columns(); ++column) {
      if (column > p.left && column <= p.left + 80 && row > p.top && row <= p.top + 25) continue;
      const VtCell c = vt.At(column, row);
      ASSERT_TRUE(c.ch == ' ' && c.bg == 0 && !c.defaultColours && !c.reverse)
          << "terminal cell " << column << "," << row << "\n"
          << Rows(vt);
    }
  }
}

// The top-left corner of the pull-down under the title at `column`.
bool PullDownOpen(const VtScreen& vt, Page p, int column) {
  return vt.At(p.Column(column - 3), p.Row(2)).ch == 0xC9;
}

TEST(LargerTerminal, ThePageStandsInTheMiddleAndClicksLandOnItsCells) {
  PtySession s(DesktopOn(120, 40));
  VtScreen& vt = s.Screen();
  Page p{20, 7};
  ASSERT_TRUE(s.WaitFor([&] { return vt.Cells(p.Column(34), p.Row(19), 2) == "OK"; })) << Rows(vt);
  ASSERT_TRUE(s.WaitForQuiet(200ms));
  EXPECT_EQ(vt.Cells(p.Column(1), p.Row(1), 80), std::string(80, '\xDB'));
  EXPECT_EQ(vt.Cells(p.Column(1), p.Row(2), 80), std::string(80, '\xB0'));
  ExpectSurroundBlank(vt, p);

  s.Type("k");
  ASSERT_TRUE(s.WaitFor([&] {
    return vt.Cells(p.Column(kDirectorio), p.Row(1), 10) == "DIRECTORIO";
  })) << Rows(vt);
  // In the surround a click is none: neither above ARCHIVO, where a click taken to the
  // page's edge would open it, nor beside the bar.
  s.Click(p.Column(kArchivo + 1), p.top);
  s.Click(p.left - 5, p.Row(1));
  s.Click(p.left + 81, p.Row(1));
  ASSERT_TRUE(s.WaitForQuiet(300ms));
  EXPECT_FALSE(PullDownOpen(vt, p, kArchivo)) << Rows(vt);
  EXPECT_FALSE(PullDownOpen(vt, p, kDirectorio)) << Rows(vt);
  ExpectSurroundBlank(vt, p);

  // On the page a click lands on the cell under it, and the pointer stands there.
  s.Click(p.Column(kArchivo + 1), p.Row(1));
  ASSERT_TRUE(s.WaitFor([&] { return PullDownOpen(vt, p, kArchivo); })) << Rows(vt);
  EXPECT_TRUE(s.WaitForText(p.Row(24), " COPIA ARCHIVOS MAS RAPIDO QUE \"COPY\""));
  s.MouseSgr(3, p.Column(60), p.Row(12), false, true);  // plain motion
  EXPECT_TRUE(s.WaitFor([&] { return vt.At(p.Column(60), p.Row(12)).reverse; })) << Rows(vt);

  // A resize, and a click at once on the page where it stands now: the page in the middle
  // anew, the click on its cell, nothing left behind.
  s.Type("\x1b");
  ASSERT_TRUE(s.WaitFor([&] { return !PullDownOpen(vt, p, kArchivo); })) << Rows(vt);
  s.Resize(101, 28);
  p = {10, 1};
  s.Click(p.Column(kAcerca + 1), p.Row(1));
  ASSERT_TRUE(s.WaitFor([&] {
    return vt.Cells(p.Column(kDirectorio), p.Row(1), 10) == "DIRECTORIO" &&
           PullDownOpen(vt, p, kAcerca);
  })) << Rows(vt);
  ASSERT_TRUE(s.WaitForQuiet(200ms));
  ExpectSurroundBlank(vt, p);

  // The end through clicks on DIRECTORIO and its last item, TERMINAR PROGRAMA.
  s.Type("\x1b");
  ASSERT_TRUE(s.WaitFor([&] { return !PullDownOpen(vt, p, kAcerca); })) << Rows(vt);
  s.Click(p.Column(kDirectorio + 1), p.Row(1));
  ASSERT_TRUE(s.WaitFor([&] { return PullDownOpen(vt, p, kDirectorio); })) << Rows(vt);
  s.Click(p.Column(kDirectorio + 4), p.Row(8));
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_FALSE(vt.AltScreen());
  EXPECT_FALSE(vt.MouseReporting());
  EXPECT_EQ(vt.Text(1), "GRACIAS POR USAR ESTE PROGRAMA DE: OSTRELIA");
}

// Where the text cursor stands in the name field of CREAR DIRECTORIO, in a terminal of the
// size given; {0, 0} when it does not show.
std::pair<int, int> CursorInTheNameField(int columns, int rows) {
  PtySession s(DesktopOn(columns, rows));
  VtScreen& vt = s.Screen();
  if (!s.WaitFor([&] { return Shows(vt, "OK"); })) return {0, 0};
  s.Type("k");
  if (!s.WaitFor([&] { return Shows(vt, "DIRECTORIO█ARCHIVO"); })) return {0, 0};
  s.Type("\r\x1b[B\r");  // the bar's first pull-down, its second item
  if (!s.WaitFor([&] { return vt.CursorVisible(); }) || !s.WaitForQuiet(200ms)) return {0, 0};
  return {vt.CursorColumn(), vt.CursorRow()};
}

// Where erasing keeps the terminal's own background (no bce), the surround is painted.
TEST(LargerTerminal, TheSurroundIsBlackWhereErasingIsNot) {
  for (const char* term : {"xterm-256color", "tmux-256color"}) {
    SCOPED_TRACE(term);
    PtyOptions o = DesktopOn(101, 28);
    o.term = term;
    PtySession s(o);
    VtScreen& vt = s.Screen();
    const Page p{10, 1};
    ASSERT_TRUE(s.WaitFor([&] { return vt.Cells(p.Column(34), p.Row(19), 2) == "OK"; }))
        << Rows(vt);
    ASSERT_TRUE(s.WaitForQuiet(200ms));
    ExpectSurroundBlank(vt, p);
  }
}

TEST(LargerTerminal, TheCursorStandsOnThePage) {
  const auto [column, row] = CursorInTheNameField(80, 25);
  ASSERT_GT(column, 0) << "no cursor in the field";
  EXPECT_EQ(CursorInTheNameField(120, 40), std::pair(column + 20, row + 7))
      << "at 80x25: " << column << "," << row;
}

}  // namespace
}  // namespace tarmelon::e2e
