/*
 * Runs a chooser between two commands until the user closes it. The dialog saves the screen and
 * settles the status panel, then loops: draw the option line, wait for a key or click, run the
 * chosen option. Each option shows its button pressed, saves the screen, asks for its text and
 * puts the screen back before returning to the loop. Listing hands the typed text to ListFiles,
 * while searching passes a path from FindInDirs to the attribute window.
 */
#include "ListFilesDialog.h"

#include <cstdint>
#include <string>

#include "Cp437.h"
#include "ErrorBoxReport.h"
#include "FileServices.h"
#include "FindInDirs.h"
#include "FoundFileWindow.h"
#include "LineInput.h"
#include "ListFiles.h"
#include "Machine.h"
#include "MousePointer.h"
#include "OperationFrame.h"
#include "Screen.h"
#include "StatusPanel.h"

namespace tarmelon {
namespace {

constexpr int kNotFoundAlongDirs = 506;

enum class Choice { Close, List, Search };

// The buttons' cells: "[1]" and "[2]" on row 13, the close box on row 10.
struct ButtonCells {
  int first, last, row;
};
constexpr ButtonCells kOne{29, 31, 13}, kTwo{45, 47, 13}, kClose{68, 70, 10};

bool Over(const Pointer& p, const ButtonCells& b) {
  return p.Over(b.first, b.last, b.row);
}

// A click ends the wait on any of the buttons' columns, on either of their rows.
bool EndsTheWait(const Pointer& p) {
  // Every column range is tried on both rows, so a click at column 30 of row 10 ends the wait
  // although no button is there.
  for (const int row : {kOne.row, kClose.row}) {
    for (const ButtonCells& b : {kOne, kTwo, kClose}) {
      if (p.ClickedOn(b.first, b.last, row)) return true;
    }
  }
  return false;
}

// The pointer is judged where it was when the wait ended, also when a key ended it.
Choice WaitForChoice() {
  Keyboard& keyboard = TheMachine().keyboard;
  // Comes round again when the wait ended on a cell that belongs to no button; key and pointer
  // start afresh each time.
  for (;;) {
    HideCursor();
    MouseReset();
    char key = 0;
    Pointer p;
    for (;;) {
      MouseShow();
      p = ReadPointer();
      if (keyboard.KeyPressed()) {
        key = UpCase(static_cast<char>(keyboard.ReadKey()));
        // Other keys are read and dropped, which keeps them from piling up in the keyboard buffer.
        if (key == '1' || key == '2' || key == 27) break;
      }
      if (EndsTheWait(p)) break;
    }
    MouseHide();
    // The order decides when key and pointer disagree: with the pointer resting on the close box,
    // "1" still closes, and with it on "[1]", "2" still lists.
    if (key == 27 || Over(p, kClose)) return Choice::Close;
    if (Over(p, kOne) || key == '1') return Choice::List;
    if (Over(p, kTwo) || key == '2') return Choice::Search;
  }
}

void PressButton(int column, std::string_view face) {
  if (SoundEnabled()) Tone(450, 50);
  WriteAt(column, 13, 15, 0, face);
  Pause(250);
}

// The option's own screen over the chooser: the close box covered, the hint shown.
void DrawOptionScreen(std::string_view firstLabel, std::string_view secondLabel) {
  // Four cells from column 67 cover the "[X]" at 68 to 70.
  WriteAt(67, 10, 0, 7, "════"_cp);
  WriteAt(12, 21, 0, 7, "[Esc]");
  SetTextColours(0, 7);
  WriteInTextColours(12, 13, firstLabel);
  WriteInTextColours(12, 14, secondLabel);
}

void ListOption() {
  PressButton(29, "[1]");
  for (;;) {
    ScreenSnapshot option;
    SaveScreen(option);
    DrawOptionScreen("Especificador de Archivos                                 ",
                     "ó nombre del Archivo:  "_cp);
    std::string specification;
    if (!AskTyped(33, 14, 37, specification)) {
      RestoreScreen(option);
      return;
    }
    // ListFiles takes over the whole screen, so the saved one is restored whatever it returns.
    // After 0, an error already reported, the specification is asked again; after 1 the chooser
    // returns.
    const int listed = ListFiles(specification);
    RestoreScreen(option);
    if (listed == 1) return;
  }
}

void SearchOption() {
  PressButton(45, "[2]");
  ScreenSnapshot option;
  SaveScreen(option);
  DrawOptionScreen("Introduzca Nombre de Archivo: ", "Introduzca Directorio: ");
  std::string name, dirList;
  const bool typed = AskTyped(42, 13, 28, name) && AskTyped(35, 14, 35, dirList);
  // Restored before the search, so that an error box or the attribute window opens over the
  // chooser and not over the input fields.
  RestoreScreen(option);
  if (!typed) return;
  const std::string path = FindInDirs(name, dirList);
  if (path.empty()) {
    ReportError(kNotFoundAlongDirs);
    return;
  }
  std::uint8_t attributes = 0;
  if (const int code = Dos().GetAttributes(path, attributes)) {
    ReportError(code);  // gone since it was found
    return;
  }
  FoundFileWindow(path, attributes);
}

void ShowChooser() {
  WriteAt(12, 13, 0, 7, "Elija Su Opcion: ");
  // The text fixes the click cells: starting at column 29, "[1]" fills 29 to 31 and "[2]" 45 to
  // 47, as in kOne and kTwo. Change them together.
  WriteAt(29, 13, 14, 1, "[1]=Listar DIR; [2]=Buscar Un Archivo    ");
}

}  // namespace

void ListFilesDialog() {
  ScreenSnapshot dialog;
  EnterOperationFrame(dialog);
  std::string dirText;
  std::uint8_t driveValid = 0;
  const auto draw = [] { DrawChooserWindow(" Listar Directorio Con Comodines y Buscar Archivo "); };
  if (SettleStatusPanel(kChooserPanel, dirText, driveValid, draw)) {
    for (;;) {
      // Redrawn each round because the options save the screen after pressing a button, so their
      // restore brings back the pressed face.
      ShowChooser();
      const Choice choice = WaitForChoice();
      if (choice == Choice::Close) break;
      if (choice == Choice::List) {
        ListOption();
      } else {
        SearchOption();
      }
    }
  }
  CloseOperationFrame(dialog);
}

}  // namespace tarmelon
