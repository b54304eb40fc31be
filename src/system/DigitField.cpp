/*
 * Reads a number digit by digit into a box on the screen. In EnterDigits the inner loop collects
 * digits until the field is full or Enter is pressed, and the outer one starts again with an empty
 * field when the number is out of range. The caller's value is written only when a number is
 * accepted; leaving with Esc returns false.
 */
#include "DigitField.h"

#include <string>

#include "Cp437.h"
#include "Machine.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {
namespace {

constexpr std::string_view kEnter = " E N T E R ";
constexpr std::string_view kEsc = "  E  S  C  ";
constexpr int kButtonColumn = 62, kEnterRow = 11, kEscRow = 15;

// Shows the button pressed, then in the colours DrawFieldButtons gives it.
void Flash(int row, std::string_view face) {
  LabelBox(kButtonColumn, row, 0, 1, face, true);
  Pause(100);
  LabelBox(kButtonColumn, row, 0, 7, face, true);
  Pause(150);
}

// The digits typed, as a number; -1 when there are none.
int ValueOf(const std::string& digits) {
  // Enter on an empty field thus falls below any min of 0 or more, and the field starts over.
  if (digits.empty()) return -1;
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

void DrawDigitBox(const DigitBox& box, bool typing) {
  // Only a highlighted box turns blue, and only while it is being typed in.
  const bool blue = typing && box.highlighted;
  DrawWindow(box.x1, box.y1, box.x2, box.y2, blue ? 14 : 0, blue ? 1 : 7, true, 0, '\xB2', 2,
             box.label);
}

void DrawFieldButtons() {
  LabelBox(kButtonColumn, kEnterRow, 0, 7, kEnter, true);
  LabelBox(kButtonColumn, kEscRow, 0, 7, kEsc, true);
}

bool EnterDigits(const DigitBox& box, int min, int max, const FieldScreen& screen, int& value) {
  Machine& m = TheMachine();
  for (;;) {
    DrawDigitBox(box, true);
    int column = box.inputColumn;
    std::string typed;
    WriteAt(column, box.inputRow, 14, 1, std::string(static_cast<std::size_t>(box.digits), '\xB1'));
    bool complete = false;
    while (!complete) {
      if (screen.beforeKey != nullptr) screen.beforeKey();
      // One byte at a time: of an extended key the 0 is dropped and its scan code counts
      // like a character, so Alt+B (48) types a 0 and Alt+1 (120) nothing.
      const std::uint8_t key = m.keyboard.ReadKey();
      if (key >= '0' && key <= '9') {
        WriteAt(column++, box.inputRow, 14, 1, std::string(1, static_cast<char>(key)));
        typed.push_back(static_cast<char>(key));
        // The last digit ends the entry by itself, without Enter.
        complete = static_cast<int>(typed.size()) >= box.digits;
      } else if (key == 13) {
        Flash(kEnterRow, kEnter);
        complete = true;
      } else if (key == 27) {
        Flash(kEscRow, kEsc);
        // Any answer but 'S' stays in the inner loop, so the digits typed so far still count.
        if (AskChoice(screen.askColumn, screen.askRow, 14, 1, "¿DEVERAS DESEAS SALIR? "_cp, 'S',
                      'N', true) == 'S') {
          return false;
        }
        if (screen.afterStaying != nullptr) screen.afterStaying();
      }
    }
    const int number = ValueOf(typed);
    if (number < min || number > max) continue;
    m.crt.Write("\a");
    DrawDigitBox(box, false);
    // Written from the number, not from the keys: "05" is shown as 5.
    WriteAt(box.inputColumn, box.inputRow, 14, 1, std::to_string(number));
    value = number;
    return true;
  }
}

}  // namespace tarmelon
