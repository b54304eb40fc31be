// The fields of the time and date screens: a framed box typed digit by digit, accepted when
// full or with Enter, refused (cleared and asked again) when out of its range.
#pragma once

#include <string_view>

namespace tarmelon {

struct DigitBox {
  std::string_view label;
  int x1, y1, x2, y2;
  int inputColumn, inputRow;
  int digits;
  bool highlighted;  // drawn 14 on 1 while typed; otherwise it stays 0 on 7
};

// What the screen around the fields does: where it asks whether to leave, what it draws
// before every key read and after the user chose to stay.
struct FieldScreen {
  int askColumn, askRow;
  void (*beforeKey)();
  void (*afterStaying)();
};

// Filled with dark shade, a double frame, the label in the top edge.
void DrawDigitBox(const DigitBox& box, bool typing);
// The ENTER and ESC buttons at rest.
void DrawFieldButtons();

// Returns true with the accepted value, or false when the user left with Esc and "S".
bool EnterDigits(const DigitBox& box, int min, int max, const FieldScreen& screen, int& value);

}  // namespace tarmelon
