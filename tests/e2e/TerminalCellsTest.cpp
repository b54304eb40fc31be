// What the terminal shows: characters, colours in each colour depth, monochrome attributes,
// the cursor, the pointer, the bell and the size.
#include <gtest/gtest.h>

#include "FixtureSession.h"

namespace tarmelon::e2e {
namespace {

// Row 2 holds every foreground k on background 7 - k % 8; row 3 every background under
// white, and a blinking yellow on blue at column 10. The page's top-left cell is at
// column left + 1, row top + 1.
void ExpectColourRows(const VtScreen& vt, bool boldForBright, int left = 0, int top = 0) {
  auto At = [&](int column, int row) { return vt.At(left + column, top + row); };
  for (int fg = 0; fg < 16; ++fg) {
    const VtCell c = At(1 + fg, 2);
    SCOPED_TRACE(testing::Message() << "foreground " << fg);
    EXPECT_EQ(c.ch, 'a' + fg);
    EXPECT_EQ(c.bg, 7 - fg % 8);
    if (boldForBright) {
      EXPECT_EQ(c.fg, fg % 8);
      EXPECT_EQ(c.bold, fg >= 8);
    } else {
      EXPECT_EQ(c.fg, fg);
      EXPECT_FALSE(c.bold);
    }
  }
  for (int bg = 0; bg < 8; ++bg) {
    EXPECT_EQ(At(1 + bg, 3).bg, bg);
    EXPECT_FALSE(At(1 + bg, 3).blink);
  }
  const VtCell blink = At(10, 3);
  EXPECT_TRUE(blink.blink);
  EXPECT_EQ(blink.bg, 1);
  EXPECT_EQ(blink.fg, boldForBright ? 6 : 14);
}

TEST(TerminalCells, IndexedColoursAndCodePage437) {
  auto s = StartFixture();
  const VtScreen& vt = s->Screen();
  ExpectColourRows(vt, false);
  EXPECT_EQ(vt.Text(4), "░▒▓█╔═╗║╚╝ ñáé¿ ☺♥");
  EXPECT_EQ(vt.At(1, 1).fg, 15);
  EXPECT_EQ(vt.At(1, 1).bg, 1);
  EXPECT_EQ(vt.Received().find("38;2;"), std::string::npos);
  EXPECT_TRUE(vt.AltScreen());
  EXPECT_TRUE(vt.MouseAnyMotion());
}

TEST(TerminalCells, DirectColourWithColortermTruecolor) {
  auto s = StartFixture(FixtureOptions({}, {{"COLORTERM", "truecolor"}}));
  ExpectColourRows(s->Screen(), false);
  EXPECT_NE(s->Screen().Received().find("38;2;255;255;85"), std::string::npos);
}

TEST(TerminalCells, EightColoursMakeBrightForegroundsBold) {
  PtyOptions o = FixtureOptions();
  o.term = "xterm";  // eight colours
  auto s = StartFixture(o);
  ExpectColourRows(s->Screen(), true);
}

TEST(TerminalCells, NoColorRendersAsAMonochromeAdapter) {
  for (const char* term : {"xterm-256color", "vt100"}) {
    PtyOptions o = FixtureOptions();
    o.term = term;
    if (o.term == "xterm-256color") o.environment = {{"NO_COLOR", "1"}};
    auto s = StartFixture(o);
    const VtScreen& vt = s->Screen();
    SCOPED_TRACE(term);
    for (int row = 1; row <= 5; ++row) {
      for (int column = 1; column <= 20; ++column) {
        ASSERT_TRUE(vt.At(column, row).defaultColours) << column << "," << row;
      }
    }
    EXPECT_TRUE(vt.At(1, 5).reverse);    // 0 on 7
    EXPECT_TRUE(vt.At(5, 5).underline);  // 1 on 0
    EXPECT_TRUE(vt.At(9, 5).bold);       // intense
    EXPECT_EQ(vt.At(13, 5).ch, ' ');     // 0 on 0 shows nothing
    EXPECT_TRUE(vt.At(17, 5).blink);
    EXPECT_FALSE(vt.At(17, 5).reverse);
  }
}

TEST(TerminalCells, OutsideUtf8BoxesUseTheLineSet) {
  auto s = StartFixture(FixtureOptions({}, {{"LC_ALL", "C"}}));
  // Shades through the line set's checkerboard, double lines as single ones, letters and
  // symbols as ASCII look-alikes.
  EXPECT_EQ(s->Screen().Text(4), "▒▒▒#┌─┐│└┘ nae? o*");
  EXPECT_EQ(s->Screen().Received().find("\xE2"), std::string::npos);  // no UTF-8 sent
}

// vt100 pads its clear and vt220 its line-set switches: written as they stand, the delays
// would show as "$<50>" before the farewell and "$<2>" inside every box.
TEST(TerminalCells, TerminfoPaddingNeverReachesTheScreen) {
  for (const char* term : {"vt100", "vt220"}) {
    SCOPED_TRACE(term);
    PtyOptions o = FixtureOptions({}, {{"LC_ALL", "C"}});
    o.term = term;
    auto s = StartFixture(o);
    EXPECT_EQ(s->Screen().Text(4), "▒▒▒#┌─┐│└┘ nae? o*");
    s->Type("q");
    ASSERT_TRUE(s->WaitForExit().has_value());
    EXPECT_EQ(s->Screen().Text(1), "Adiós desde el fixture.");
    EXPECT_EQ(s->Screen().Received().find("$<"), std::string::npos);
  }
}

TEST(TerminalCells, CursorShapesPointerAndBell) {
  auto s = StartFixture();
  VtScreen& vt = s->Screen();
  EXPECT_TRUE(vt.CursorUnderline());
  s->Type("c");
  ASSERT_TRUE(s->WaitFor([&] { return vt.CursorBlock(); }));
  EXPECT_TRUE(vt.CursorVisible());
  s->Type("c");
  ASSERT_TRUE(s->WaitFor([&] { return !vt.CursorVisible(); }));
  s->Type("c");
  ASSERT_TRUE(s->WaitFor([&] { return vt.CursorVisible() && vt.CursorUnderline(); }));

  // The pointer is an inverted cell where the mouse is, never part of the page.
  s->MouseSgr(0, 3, 2, false, true);
  ASSERT_TRUE(WaitForMouse(*s, 3, 2, 0));
  ASSERT_TRUE(s->WaitFor([&] { return vt.At(3, 2).reverse; }));
  EXPECT_EQ(vt.At(3, 2).ch, 'c');
  s->MouseSgr(0, 4, 2, false, true);
  ASSERT_TRUE(s->WaitFor([&] { return vt.At(4, 2).reverse && !vt.At(3, 2).reverse; }));
  EXPECT_EQ(vt.At(3, 2).fg, 2);

  const int bells = vt.Bells();
  s->Type("b");
  EXPECT_TRUE(s->WaitFor([&] { return vt.Bells() == bells + 1; }));
  s->Type("g");  // a bell with no change of the page rings as well
  EXPECT_TRUE(s->WaitFor([&] { return vt.Bells() == bells + 2; }));
}

TEST(TerminalCells, SmallTerminalShowsANoticeThenThePageAgain) {
  auto s = StartFixture();
  s->Resize(60, 20);
  ASSERT_TRUE(s->WaitForText(1, "Tarmelon necesita una terminal de 80x24 como mínimo"))
      << Rows(s->Screen());
  EXPECT_TRUE(s->WaitForText(2, "tiene 60x20."));
  s->Resize(100, 30);
  ASSERT_TRUE(s->WaitForText(3, "          Tarmelon fixture")) << Rows(s->Screen());
  EXPECT_TRUE(s->WaitForText(6, "          ░▒▓█╔═╗║╚╝"));
  ExpectColourRows(s->Screen(), false, 10, 2);
  for (int row : {1, 2, 28, 29, 30}) EXPECT_EQ(s->Screen().Text(row), "") << row;
  s->Type("z");  // still reading keys, echoed on the page's row 10
  EXPECT_TRUE(s->WaitForText(12, "          KEY 1: 122"));
}

}  // namespace
}  // namespace tarmelon::e2e
