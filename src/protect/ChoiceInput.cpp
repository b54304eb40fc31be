#include "ChoiceInput.h"

#include "Machine.h"
#include "Mouse.h"
#include "Screen.h"

namespace tarmelon {

bool Pointer::ClickedOn(int firstColumn, int lastColumn, int row) const {
  return (buttons == 1 || buttons == 2) && x >= PixelX(firstColumn) && x <= PixelX(lastColumn) &&
         y == PixelY(row);
}

Pointer ReadPointer() {
  Pointer p;
  MouseStatus(p.x, p.y, p.buttons);
  return p;
}

char ReadAnswer(std::string_view letters) {
  Keyboard& keyboard = TheMachine().keyboard;
  for (;;) {
    const char c = UpCase(static_cast<char>(keyboard.ReadKey()));
    if (c == kEsc || (c != '\0' && letters.find(c) != std::string_view::npos)) return c;
  }
}

void SmallCursorAt(int column, int row) {
  SetCursor('P');
  MoveCursor(column, row);
}

}  // namespace tarmelon
