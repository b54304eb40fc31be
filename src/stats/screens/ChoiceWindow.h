// The window of a screen that first asks which calculation: its lines of text, each naming a
// letter, and a button per letter.
#pragma once

#include <span>
#include <string_view>

#include "Input.h"

namespace tarmelon::statistics {

struct ChoiceLine {
  int column, row;
  std::string_view text;
};

// Draws the window (with the formula centred on row 4, unless empty) and returns the key of
// the button pressed.
int ChooseCalculation(std::string_view title, std::string_view formula,
                      std::span<const ChoiceLine> lines, std::span<const Button> buttons);

}  // namespace tarmelon::statistics
