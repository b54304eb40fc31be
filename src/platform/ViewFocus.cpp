#include "ViewFocus.h"

#include <algorithm>

namespace tarmelon {

int FollowView(int firstRow, int viewRows, const ViewFocus& focus, const CursorState& cursor) {
  // The first rows a view may start at; each wish narrows them where it can be met.
  int low = 1, high = std::max(1, kRows - viewRows + 1);
  const auto show = [&](int top, int bottom) {
    const int from = std::max(low, bottom - viewRows + 1), to = std::min(high, top);
    if (from <= to) {
      low = from;
      high = to;
    }
  };
  if (!cursor.Hidden()) show(cursor.row + 1, cursor.row + 1);
  show(focus.firstRow, focus.lastRow);
  return std::clamp(firstRow, low, high);
}

}  // namespace tarmelon
