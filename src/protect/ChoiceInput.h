// Keys as the protection dialogs read them.
#pragma once

#include <string_view>

#include "WaitingKey.h"

namespace tarmelon {

inline constexpr char kEsc = 27;

// Reads keys, each byte upper-cased on its own, until one of `letters` or Esc; returns it.
char ReadAnswer(std::string_view letters);

// The small cursor, shown at the cell.
void SmallCursorAt(int column, int row);

}  // namespace tarmelon
