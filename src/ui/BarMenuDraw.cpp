/*
 * Draws labels, the help text and the key hints, and turns a column of the status line into a key
 * code. The columns written in StatusLine and the ranges in StatusLineKey describe the same
 * layout, so a change to one needs the other.
 */
#include "BarMenuParts.h"
#include "Screen.h"

namespace tarmelon {

namespace {

template <class Record>
void Draw(const Record& r, bool selected) {
  const MenuColours& c = r.colours;
  WriteAt(r.column, r.row, selected ? c.selectedForeground : c.normalForeground,
          selected ? c.selectedBackground : c.normalBackground, r.label.View());
}

}  // namespace

void DrawNormal(const MenuTitle& title) {
  Draw(title, false);
}
void DrawSelected(const MenuTitle& title) {
  Draw(title, true);
}
void DrawNormal(const MenuItem& item) {
  Draw(item, false);
}
void DrawSelected(const MenuItem& item) {
  Draw(item, true);
}

void StatusLine(const MenuColours& c) {
  const int fg = c.normalForeground, bg = c.normalBackground;
  WriteAt(1, 25, fg, bg,
          "                                                    <ENTER>   <ESC>             ");
  // Up, down, left and right arrows, each in the middle of a three-column range of StatusLineKey:
  // column 69 lies in 68 to 70, which gives 72.
  WriteAt(69, 25, fg, bg, "\x18");
  WriteAt(72, 25, fg, bg, "\x19");
  WriteAt(75, 25, fg, bg, "\x1B");
  WriteAt(78, 25, fg, bg, "\x1A");
}

void HelpLine(const MenuText& help, const MenuColours& c) {
  WriteAt(1, 24, c.selectedForeground, c.selectedBackground, help.View());
}

std::uint8_t StatusLineKey(int column) {
  struct Range {
    int first, last;
    std::uint8_t key;
  };
  // 59 (F1), 60 (F2) and 9 (Tab) stand for marks the line does not show; the menu ignores them.
  static constexpr Range kRanges[] = {{2, 15, 59},  {19, 25, 60}, {30, 48, 9},
                                      {53, 59, 13}, {63, 67, 27}, {68, 70, 72},
                                      {71, 73, 80}, {74, 76, 75}, {77, 79, 77}};
  // Both ends count and no ranges overlap; a column in a gap, such as 16, gives 0.
  for (const Range& r : kRanges) {
    if (column >= r.first && column <= r.last) return r.key;
  }
  return 0;
}

}  // namespace tarmelon
