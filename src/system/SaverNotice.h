// The notice the screen saver moves around: a framed two-line box in white on blue.
#pragma once

namespace tarmelon {

// Its text starts at (column, row); the frame covers column - 1 to column + 29 and rows
// row - 1 to row + 2, the shadow column - 2 and row row + 3.
void DrawSaverNotice(int column, int row);

// Where the saver puts it: columns 4 to 51 and rows 2 to 20, so it never leaves the screen.
inline constexpr int kNoticeFirstColumn = 4, kNoticeColumns = 48;
inline constexpr int kNoticeFirstRow = 2, kNoticeRows = 19;

}  // namespace tarmelon
