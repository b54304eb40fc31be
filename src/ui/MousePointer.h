// The mouse as one poll found it, judged by the cells the driver reports it over.
#pragma once

#include <cstdint>

#include "Mouse.h"

namespace tarmelon {

struct Pointer {
  std::int32_t x = 0, y = 0, buttons = 0;
  // Over the cells, whatever the buttons.
  bool Over(int firstColumn, int lastColumn, int row) const {
    return x >= PixelX(firstColumn) && x <= PixelX(lastColumn) && y == PixelY(row);
  }
  // Exactly one button held (both together count as no click) over the cells.
  bool ClickedOn(int firstColumn, int lastColumn, int row) const {
    return (buttons == 1 || buttons == 2) && Over(firstColumn, lastColumn, row);
  }
};

inline Pointer ReadPointer() {
  Pointer p;
  MouseStatus(p.x, p.y, p.buttons);
  return p;
}

}  // namespace tarmelon
