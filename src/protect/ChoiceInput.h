// Keys and clicks as the protection dialogs read them.
#pragma once

#include <cstdint>
#include <string_view>

#include "WaitingKey.h"

namespace tarmelon {

// The mouse as one poll found it.
struct Pointer {
  std::int32_t x = 0, y = 0, buttons = 0;
  // Exactly one button held (both together count as no click) over the cells.
  bool ClickedOn(int firstColumn, int lastColumn, int row) const;
};
Pointer ReadPointer();

inline constexpr char kEsc = 27;

// Reads keys, each byte upper-cased on its own, until one of `letters` or Esc; returns it.
char ReadAnswer(std::string_view letters);

// The small cursor, shown at the cell.
void SmallCursorAt(int column, int row);

}  // namespace tarmelon
