// What the bar menu's files share: the module's settings, its drawing and its key reading.
#pragma once

#include <cstdint>
#include <string_view>

#include "BarMenu.h"

namespace tarmelon {

// Kept by MenuInit for the whole program.
struct MenuSettings {
  int barRow = 1;
  MenuColours colours;
};
MenuSettings& Menu();

void DrawNormal(const MenuTitle& title);
void DrawSelected(const MenuTitle& title);
void DrawNormal(const MenuItem& item);
void DrawSelected(const MenuItem& item);

// Row 25: the mouse targets of the menu, in the normal colours.
void StatusLine(const MenuColours& c);
// Row 24: the help of whatever is highlighted, in the selected colours.
void HelpLine(const MenuText& help, const MenuColours& c);

// The key a left click on column `column` of the status line stands for; 0 for none.
std::uint8_t StatusLineKey(int column);

// The next key of the bar with the pull-down closed. A click on a title makes it `current`
// and gives Enter; 0 when a click meant nothing.
std::uint8_t ReadBarKey(MenuTitle*& current);

// The screen area whose rows are the items of an open list.
struct ListArea {
  int firstColumn, lastColumn, firstRow, lastRow;
};

// The next key of an open list. A click on an item makes it `current` and gives Enter, a click
// outside the list or the right button gives Esc; 0 when a click meant nothing.
std::uint8_t ReadListKey(const ListArea& area, MenuItem*& current);

}  // namespace tarmelon
