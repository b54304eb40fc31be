#include "ProtectChooser.h"

#include "ChoiceInput.h"
#include "Mouse.h"
#include "OperationFrame.h"
#include "Screen.h"
#include "StatusPanel.h"

namespace tarmelon {

bool DrawChooserWindow(std::string_view title, std::string& dirText, std::uint8_t& driveValid) {
  return SettleStatusPanel(kChooserPanel, dirText, driveValid,
                           [title] { DrawChooserWindow(title); });
}

ChooserChoice WaitForChoice(std::string_view choices, int secondColumn) {
  HideCursor();
  WriteAt(12, 13, 0, 7, "Elija Su Opcion: ");
  WriteAt(32, 13, 14, 1, choices);
  MouseReset();
  ChooserChoice choice = ChooserChoice::Close;
  for (;;) {
    MouseShow();
    const Pointer p = ReadPointer();
    const int key = WaitingKey();
    if (key == '1' || p.ClickedOn(32, 34, 13)) {
      choice = ChooserChoice::First;
    } else if (key == '2' || p.ClickedOn(secondColumn, secondColumn + 2, 13)) {
      choice = ChooserChoice::Second;
    } else if (key != kEsc && !p.ClickedOn(68, 70, 10)) {
      continue;
    }
    break;
  }
  MouseHide();
  return choice;
}

}  // namespace tarmelon
