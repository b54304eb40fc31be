/*
 * Checks windows, boxes and the two-letter question by reading characters and attributes back from
 * the page, and their animation by the simulated clock. Columns and rows count from 1, and
 * expected text is converted to the code page before it is compared. Shadows fall one column to
 * the left and one row below, and recolour cells without changing their characters. The last test
 * also follows which rows a shorter terminal shows as windows open and snapshots are restored.
 */
#include "Cp437.h"
#include "MachineFixture.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {
namespace {

using WindowsTest = MachineTest;

TEST_F(WindowsTest, DrawWindowFrameFillTitleAndShadow) {
  DrawWindow(30, 14, 40, 16, 14, 4, true, 0, ' ', 1, "Hora");
  // The title leaves 9 - 4 = 5 line characters between the corners; the odd one goes to the left,
  // 3 before and 2 after.
  EXPECT_EQ(Text(30, 14, 11), std::string("┌───Hora──┐"_cp));
  EXPECT_EQ(Text(30, 15, 11), std::string("│         │"_cp));
  EXPECT_EQ(Text(30, 16, 11), std::string("└─────────┘"_cp));
  EXPECT_EQ(Attr(34, 14), 0x4E);
  // Shadow: row 17 from column 29 to 39, column 29 from row 15 to 16; characters stay.
  for (int x = 29; x <= 39; ++x) EXPECT_EQ(Attr(x, 17), 8) << x;
  // The bottom shadow is as wide as the window but starts one column earlier, so it stops short of
  // the right edge at column 40.
  EXPECT_EQ(Attr(40, 17), 0x07);
  EXPECT_EQ(Attr(29, 15), 8);
  EXPECT_EQ(Attr(29, 16), 8);
  EXPECT_EQ(Attr(29, 14), 0x07);
  EXPECT_EQ(Char(29, 17), ' ');
}

TEST_F(WindowsTest, DrawWindowTitleTooLongAndDegenerateWindows) {
  // Ten characters do not fit the nine between the corners, so the title is left out whole and the
  // top line stays unbroken.
  DrawWindow(30, 14, 40, 16, 14, 4, false, 0, ' ', 2, "Diez letra");
  EXPECT_EQ(Text(30, 14, 11), std::string("╔═════════╗"_cp));
  const PageBytes before = Page();
  // A window one column wide, or one row tall as in the next call, draws nothing at all, not even
  // its shadow.
  DrawWindow(10, 2, 10, 8, 14, 4, true, 0, ' ', 1, "x");
  DrawWindow(10, 8, 20, 8, 14, 4, true, 0, ' ', 1, "x");
  EXPECT_EQ(Page(), before);
}

TEST_F(WindowsTest, DrawWindowEdgesOfTheScreen) {
  DrawWindow(1, 20, 10, 25, 0, 7, true, 0, '.', 9, "");  // style 9 counts as blanks
  EXPECT_EQ(Text(1, 20, 10), std::string(10, ' '));
  EXPECT_EQ(Text(2, 21, 8), "........");
  for (int y = 20; y <= 25; ++y) EXPECT_EQ(Attr(1, y), 0x70) << "no left shadow in column 1";
  // Cells off the screen are skipped one by one.
  DrawWindow(75, 2, 84, 4, 0, 7, false, 0, ' ', 2, "");
  EXPECT_EQ(Text(75, 2, 6), std::string("╔═════"_cp));
}

TEST_F(WindowsTest, DrawWindowOpensRowByRowWithItsDelay) {
  const auto t0 = backend->NowMs();
  // The window is 11 columns by 5 rows, so its shadow has 11 cells below and 5 - 1 = 4 at the
  // left.
  DrawWindow(10, 5, 20, 9, 0, 7, true, 30, ' ', 1, "");
  // Three inner rows at 30 ms, then 11 + 4 shadow cells at 10 ms.
  EXPECT_EQ(backend->NowMs() - t0, 3 * 30 + 15 * 10);
}

TEST_F(WindowsTest, FillBackgroundCoversAllRowsWithoutScrolling) {
  WriteAt(1, 1, 7, 0, "marca");
  FillBackground(1, 7, '\xB0');
  for (int row = 1; row <= 25; ++row) {
    // Row 25 is the one at risk: if filling its last cell scrolled the page, a row would no longer
    // be full.
    EXPECT_EQ(Row(row), std::string(80, '\xB0')) << row;
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(Attr(c, row), 0x71);
  }
}

TEST_F(WindowsTest, TwoLineBoxCentresTheShorterLineOddBlankRight) {
  const std::string a(33, 'a'), b(42, 'b');
  TwoLineBox(20, 5, 15, 4, false, 0, 2, a, b);
  // The shorter line has 42 - 33 = 9 blanks to share: 4 on the left and 5 on the right.
  EXPECT_EQ(Text(20, 5, 42), "    " + a + "     ");
  EXPECT_EQ(Text(20, 6, 42), b);
  // The position given is that of the text; the frame lies one cell outside it, on columns 19 and
  // 62 and rows 4 and 7.
  EXPECT_EQ(Text(19, 4, 44), std::string("╔"_cp) + std::string(42, '\xCD') + std::string("╗"_cp));
  EXPECT_EQ(Char(19, 5), 186);
  EXPECT_EQ(Char(62, 6), 186);
  EXPECT_EQ(Text(19, 7, 44), std::string("╚"_cp) + std::string(42, '\xCD') + std::string("╝"_cp));
}

TEST_F(WindowsTest, TwoLineBoxShadowAndTiming) {
  const auto t0 = backend->NowMs();
  TwoLineBox(19, 5, 15, 4, true, 15, 2, " Ostrelia ", "    Tarmelon   ");
  // Blanks passed in count as text: 10 characters in 15 get 2 more on the left and 3 on the right.
  EXPECT_EQ(Text(19, 5, 15), "   Ostrelia    ");
  EXPECT_EQ(Text(19, 6, 15), "    Tarmelon   ");
  for (int r = 5; r <= 8; ++r) EXPECT_EQ(Attr(17, r), 8) << r;
  for (int c = 18; c <= 33; ++c) EXPECT_EQ(Attr(c, 8), 8) << c;
  EXPECT_EQ(Attr(34, 8), 0x07);
  // 81 slide-in steps, the right side, 15 columns, the left side, 4 + 16 shadow cells.
  EXPECT_EQ(backend->NowMs() - t0, (81 + 1 + 15 + 1 + 4 + 16) * 15);
}

TEST_F(WindowsTest, LabelBoxPositionRules) {
  // The frame would stand in column 1 and the shadow in column 0, off the screen. Without a shadow
  // the same position is accepted.
  LabelBox(2, 10, 0, 7, "OK", true);
  EXPECT_EQ(Char(1, 10), ' ') << "with shadow, x = 2 draws nothing";
  LabelBox(2, 10, 0, 7, "OK", false);
  EXPECT_EQ(Text(1, 9, 4), std::string("╔══╗"_cp));
  EXPECT_EQ(Text(1, 10, 4), std::string("║OK║"_cp));
  EXPECT_EQ(Text(1, 11, 4), std::string("╚══╝"_cp));
  LabelBox(40, 10, 0, 7, std::string(40, 'x'), false);  // 40 + 40 > 79
  EXPECT_EQ(Char(40, 10), ' ');
  LabelBox(10, 20, 14, 1, "Si", true);
  // The frame spans columns 9 to 12 and rows 19 to 21, so the shadow takes column 8 from row 20
  // and row 22 up to column 11.
  EXPECT_EQ(Attr(8, 20), 8);
  EXPECT_EQ(Attr(8, 22), 8);
  EXPECT_EQ(Attr(9, 22), 8);
  EXPECT_EQ(Attr(11, 22), 8);
  EXPECT_EQ(Attr(12, 22), 0x07);
}

TEST_F(WindowsTest, AskChoiceWaitsForOneOfItsLettersAndRestores) {
  const PageBytes before = Page();
  // Keys that are not among the two letters are passed over, the extended one included, and a
  // small 's' is returned as the capital.
  user().Keys("xq").Extended(72).Keys("s");
  EXPECT_EQ(AskChoice(28, 12, 14, 1, "¿Intentar De Nuevo? "_cp, 'S', 'N', true), 'S');
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(WindowsTest, AskChoiceShowsTheQuestionAndLetters) {
  user().Keys("n");
  // The box is visible while the key is awaited: check the presented frame.
  EXPECT_EQ(AskChoice(28, 12, 14, 1, "¿Intentar De Nuevo? "_cp, 'S', 'N', true), 'N');
  // The page is already restored when the call returns, so only the last frame presented still
  // holds the box.
  const PageBytes& shown = *backend->LastFrame().page;
  std::string row12;
  for (int c = 28; c < 28 + 25; ++c)
    row12.push_back(static_cast<char>(shown[static_cast<std::size_t>(CellOffset(c, 12))]));
  // The question has 20 characters and "[S/N]" follows after a blank; 25 columns reach as far as
  // the N, and the closing bracket is not compared.
  EXPECT_EQ(row12, std::string("¿Intentar De Nuevo?  [S/N]"_cp).substr(0, 25));
}

TEST_F(WindowsTest, AskChoiceRefusesAPositionThatDoesNotFit) {
  const PageBytes before = Page();
  // No key is scripted, so the refusal must come back without waiting for one.
  EXPECT_EQ(AskChoice(70, 12, 14, 1, "¿Intentar De Nuevo? "_cp, 'S', 'N', true), '\0');
  EXPECT_EQ(Page(), before);
}

// On a terminal one row short the view follows the window or question in use; a snapshot
// gives back the rows that were in use when it was taken.
TEST_F(WindowsTest, TheViewFollowsTheWindowOrQuestionInUse) {
  user().ShowRows(24);
  HideCursor();
  const auto shownFrom = [&] {
    // Presents first and then moves the clock by one frame, so that the next call finds a frame
    // due again.
    TheMachine().pump.PresentIfDue();
    user().Advance(EventPump::kFrameMs);
    return user().ViewFirstRow();
  };
  ScreenSnapshot outer;
  SaveScreen(outer);
  DrawWindow(7, 6, 76, 24, 0, 7, true, 0, ' ', 2, " Equipo ");  // its shadow on row 25
  // With 24 rows to show, reaching the shadow on row 25 means starting at row 2.
  EXPECT_EQ(shownFrom(), 2);
  ScreenSnapshot inner;
  SaveScreen(inner);
  DrawWindow(10, 1, 30, 5, 0, 7, true, 0, ' ', 2, "");
  EXPECT_EQ(shownFrom(), 1);
  RestoreScreen(inner);
  EXPECT_EQ(shownFrom(), 2);
  RestoreScreen(outer);
  // The outer snapshot was taken before a window was open, so restoring it leaves no rows in use.
  EXPECT_EQ(TheMachine().pump.Focus(), ViewFocus{});
  DrawWindow(10, 1, 30, 5, 0, 7, false, 0, ' ', 2, "");
  EXPECT_EQ(shownFrom(), 1);

  // A question asked low on the screen, box and shadow down to row 25.
  EXPECT_THROW(AskChoice(20, 23, 14, 1, "¿Seguro? "_cp, 'S', 'N', true), ScriptExhausted);
  EXPECT_EQ(user().ViewFirstRow(), 2);
}

}  // namespace
}  // namespace tarmelon
