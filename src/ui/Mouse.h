// The program's side of the mouse driver, and the switch that makes the bar menu ignore it.
#pragma once

#include <cstdint>

namespace tarmelon {

// Set by MouseInit; false when the first parameter is NO_RATON. Only the bar menu reads it.
bool& MousePresent();

void MouseInit();
void MouseReset();
void MouseShow();
void MouseHide();
// A press that began before the screen now shown does not act on it: held buttons read as
// released until let go. MouseReset does the same.
void MouseIgnoreHeld();
void MouseStatus(std::int32_t& x, std::int32_t& y, std::int32_t& buttons);

// Pixel coordinates of the cell (column, row), as the driver reports them in text mode.
constexpr std::int32_t PixelX(int column) {
  return (column - 1) * 8;
}
constexpr std::int32_t PixelY(int row) {
  return (row - 1) * 8;
}

}  // namespace tarmelon
