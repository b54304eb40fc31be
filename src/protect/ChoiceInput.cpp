/*
 * Blocking key reads for the dialogs' letter questions, and the cursor that marks where an answer
 * is expected.
 */
#include "ChoiceInput.h"

#include "Machine.h"
#include "Screen.h"

namespace tarmelon {

char ReadAnswer(std::string_view letters) {
  Keyboard& keyboard = TheMachine().keyboard;
  for (;;) {
    // `letters` must be capitals: a typed "s" is already "S" when it is looked up.
    const char c = UpCase(static_cast<char>(keyboard.ReadKey()));
    if (c == kEsc || (c != '\0' && letters.find(c) != std::string_view::npos)) return c;
  }
}

void SmallCursorAt(int column, int row) {
  SetCursor('P');
  MoveCursor(column, row);
}

}  // namespace tarmelon
