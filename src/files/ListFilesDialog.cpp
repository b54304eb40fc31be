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
#include "Mouse.h"
#include "OperationFrame.h"
#include "Screen.h"
#include "StatusPanel.h"

namespace tarmelon {
namespace {

constexpr int kNotFoundAlongDirs = 506;

enum class Choice { Close, List, Search };

// The buttons as the mouse driver reports their cells: "[1]" and "[2]" on row 13, the close
// box on row 10.
bool OnOne(std::int32_t x, std::int32_t y) {
  return x >= PixelX(29) && x <= PixelX(31) && y == PixelY(13);
}
bool OnTwo(std::int32_t x, std::int32_t y) {
  return x >= PixelX(45) && x <= PixelX(47) && y == PixelY(13);
}
bool OnClose(std::int32_t x, std::int32_t y) {
  return x >= PixelX(68) && x <= PixelX(70) && y == PixelY(10);
}
// A press ends the wait on any of the buttons' columns, on either of their rows.
bool OnAButtonColumn(std::int32_t x, std::int32_t y) {
  const bool column = OnOne(x, PixelY(13)) || OnTwo(x, PixelY(13)) || OnClose(x, PixelY(10));
  return column && (y == PixelY(13) || y == PixelY(10));
}

// The pointer is judged where it was when the wait ended, also when a key ended it.
Choice WaitForChoice() {
  Keyboard& keyboard = TheMachine().keyboard;
  for (;;) {
    HideCursor();
    MouseReset();
    char key = 0;
    std::int32_t x = 0, y = 0, buttons = 0;
    for (;;) {
      MouseShow();
      MouseStatus(x, y, buttons);
      if (keyboard.KeyPressed()) {
        key = UpCase(static_cast<char>(keyboard.ReadKey()));
        if (key == '1' || key == '2' || key == 27) break;
      }
      if ((buttons == 1 || buttons == 2) && OnAButtonColumn(x, y)) break;
    }
    MouseHide();
    if (key == 27 || OnClose(x, y)) return Choice::Close;
    if (OnOne(x, y) || key == '1') return Choice::List;
    if (OnTwo(x, y) || key == '2') return Choice::Search;
  }
}

void PressButton(int column, std::string_view face) {
  if (SoundEnabled()) Tone(450, 50);
  WriteAt(column, 13, 15, 0, face);
  Pause(250);
}

// The option's own screen over the chooser: the close box covered, the hint shown.
void DrawOptionScreen(std::string_view firstLabel, std::string_view secondLabel) {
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
