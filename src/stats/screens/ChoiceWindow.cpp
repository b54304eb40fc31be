/*
 * Draws a window with a title, an optional formula, lines of text and buttons, in that order
 * because the rest is written over the window, then waits for a button and returns its key.
 */
#include "ChoiceWindow.h"

#include "Host.h"

namespace tarmelon::statistics {

int ChooseCalculation(std::string_view title, std::string_view formula,
                      std::span<const ChoiceLine> lines, std::span<const Button> buttons) {
  Window(5, 2, 76, 23, WindowColours(), title);
  if (!formula.empty()) {
    Write(41 - static_cast<int>(formula.size()) / 2, 4, FigureColours(), formula);
  }
  for (const ChoiceLine& line : lines) Write(line.column, line.row, WindowColours(), line.text);
  DrawButtons(buttons);
  return WaitForButton(buttons);
}

}  // namespace tarmelon::statistics
