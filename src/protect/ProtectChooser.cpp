/*
 * Runs a small window with two choices and calls the given function for each one picked, until the
 * window is closed. The caller's layout supplies the texts, the position of the second choice and
 * the timings. The outer snapshot belongs to the whole window, and an inner one is taken around
 * each call so that the chooser reappears unchanged.
 */
#include "ProtectChooser.h"

#include <cstdint>
#include <string>

#include "ChoiceInput.h"
#include "MousePointer.h"
#include "OperationFrame.h"
#include "Screen.h"
#include "StatusPanel.h"

namespace tarmelon {
namespace {

// Writes the prompt and the choices and waits for "1", "2", Esc or a one-button click on
// "[1]", "[2]" or "[X]".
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
    // The choices are written from column 32, so "[1]" fills 32 to 34; `secondColumn` must
    // likewise be where "[2]" falls in the text, as 47 is after the 15 characters of
    // "[1]=Encriptar; ".
    if (key == '1' || p.ClickedOn(32, 34, 13)) {
      choice = ChooserChoice::First;
    } else if (key == '2' || p.ClickedOn(secondColumn, secondColumn + 2, 13)) {
      choice = ChooserChoice::Second;
    } else if (key != kEsc && !p.ClickedOn(68, 70, 10)) {
      // Input that matches nothing polls again; Esc and "[X]" fall through to the break with
      // `choice` still at Close.
      continue;
    }
    break;
  }
  MouseHide();
  return choice;
}

}  // namespace

void RunChooser(const ChooserLayout& layout, const std::function<void(ChooserChoice)>& form) {
  ScreenSnapshot outer;
  EnterOperationFrame(outer);
  std::string dirText;
  std::uint8_t driveValid = 0;
  if (SettleStatusPanel(kChooserPanel, dirText, driveValid,
                        [&] { DrawChooserWindow(layout.title); })) {
    for (;;) {
      const ChooserChoice choice = WaitForChoice(layout.choices, layout.secondColumn);
      if (choice == ChooserChoice::Close) {
        WriteAt(68, 10, 15, 0, "[X]");
        Pause(layout.closeMs);
        break;
      }
      const bool first = choice == ChooserChoice::First;
      const int column = first ? 32 : layout.secondColumn;
      const std::string_view mark = first ? "[1]" : "[2]";
      ScreenSnapshot inner;
      // Saved before the mark is highlighted, so restoring it removes whatever the form left on
      // the screen.
      SaveScreen(inner);
      WriteAt(column, 13, 15, 0, mark);
      if (SoundEnabled()) Tone(450, layout.toneMs);
      WriteAt(column, 13, 14, 1, mark);
      if (layout.pressedMs > 0) Pause(layout.pressedMs);
      form(choice);
      RestoreScreen(inner);
    }
  }
  // Reached even when the status panel could not be settled, because the frame was entered before
  // that test.
  CloseOperationFrame(outer);
}

}  // namespace tarmelon
