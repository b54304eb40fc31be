// What of the page the user must see where the terminal shows only some of its rows: the
// rows of the window, pull-down or prompt in use, and the text cursor's row where it shows.
#pragma once

#include "VideoPage.h"

namespace tarmelon {

// 1-based page rows, first to last; the whole page asks for nothing in particular.
struct ViewFocus {
  int firstRow = 1;
  int lastRow = kRows;
  bool operator==(const ViewFocus&) const = default;
};

// The first page row a view of `viewRows` rows shows, given the one it showed so far: the
// cursor's row first, then the focus where it fits besides; the view moves only when they are
// out of it, and no further than they need.
int FollowView(int firstRow, int viewRows, const ViewFocus& focus, const CursorState& cursor);

}  // namespace tarmelon
