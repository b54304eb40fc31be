// The desktop as the program first draws it: the fill, the bar strip and the title box.
#pragma once

namespace tarmelon {

void ShowTitleScreen();

// Paints the strip of the menu bar on its row.
void PaintBarStrip(int row);

}  // namespace tarmelon
