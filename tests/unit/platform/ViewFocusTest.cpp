#include <gtest/gtest.h>

#include "ViewFocus.h"

namespace tarmelon {
namespace {

CursorState CursorOn(int row) {  // 1-based, shown
  CursorState c;
  c.row = row - 1;
  return c;
}
CursorState Hidden() {
  CursorState c;
  c.startLine = 0x20;
  return c;
}

TEST(ViewFocusTest, TheViewMovesOnlyWhenWhatMustBeSeenIsOutOfIt) {
  struct Case {
    int firstRow;  // the view so far
    ViewFocus focus;
    CursorState cursor;
    int expected;
  };
  const Case cases[] = {
      {1, {}, Hidden(), 1},            // the whole page asks for nothing
      {2, {}, Hidden(), 2},            // nor does it move a view back
      {1, {6, 25}, Hidden(), 2},       // a window with its shadow on row 25
      {2, {1, 24}, Hidden(), 1},       // the bar and the help line
      {2, {10, 22}, Hidden(), 2},      // in view either way: it stays
      {1, {10, 22}, CursorOn(25), 2},  // the prompt on the last row
      {2, {10, 22}, CursorOn(13), 2},  // a field in view
      {2, {1, 24}, CursorOn(1), 1},    // a field on the first row
      {1, {1, 25}, CursorOn(25), 2},   // too tall: the cursor decides
      {2, {1, 25}, Hidden(), 2},       // too tall and no cursor: the view stays
      {1, {1, 24}, CursorOn(25), 2},   // the cursor before the focus
      {1, {24, 25}, CursorOn(25), 2},  // a question on the last rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "view from " << c.firstRow << ", focus " << c.focus.firstRow << ".."
                 << c.focus.lastRow << ", cursor " << (c.cursor.Hidden() ? 0 : c.cursor.row + 1));
    EXPECT_EQ(FollowView(c.firstRow, 24, c.focus, c.cursor), c.expected);
  }
}

TEST(ViewFocusTest, AViewOfTheWholePageNeverMoves) {
  EXPECT_EQ(FollowView(1, 25, {20, 25}, CursorOn(25)), 1);
  EXPECT_EQ(FollowView(1, 40, {1, 1}, CursorOn(1)), 1);
}

}  // namespace
}  // namespace tarmelon
