// Everything the user can do: every title, item, submenu, help line and command code of the
// bar menu, in bar and list order.
#pragma once

#include "BarMenu.h"

namespace tarmelon {

// Adds the whole catalogue to a menu fresh from MenuInit. Draws nothing.
void AddMenuCatalogue(MenuHandle& menu);

}  // namespace tarmelon
