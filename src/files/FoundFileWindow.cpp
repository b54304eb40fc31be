#include "FoundFileWindow.h"

#include <string>

#include "Machine.h"
#include "MousePointer.h"
#include "Screen.h"
#include "Windows.h"
#include "dos/FileAttributes.h"

namespace tarmelon {
namespace {

struct AttributeLine {
  std::uint8_t bit;
  std::string_view set, clear;
};

constexpr AttributeLine kLines[] = {
    {dos::kReadOnly, " EL ARCHIVO ES DE SOLO LECTURA ", " EL ARCHIVO NO ES DE SOLO LECTURA "},
    {dos::kHidden, " EL ARCHIVO ESTA OCULTO ", " EL ARCHIVO NO ESTA OCULTO "},
    {dos::kSystem, " EL ARCHIVO ES DEL SISTEMA ", " EL ARCHIVO NO ES DEL SISTEMA "},
    {dos::kVolumeLabel, " EL ARCHIVO ES DE IDENTIFICACION DE VOLUMEN ",
     " EL ARCHIVO NO ES DE IDENTIFICACION DEL VOLUMEN "},
    {dos::kDirectory, " SE TRATA DE UN DIRECTORIO ", " NO SE TRATA DE UN DIRECTORIO "},
    {dos::kArchive, " EL ARCHIVO ES UN DOCUMENTO ", " EL ARCHIVO NO ES UN DOCUMENTO "},
};

// The path starts at column 18 and its blank ends at the window's last inner column, 74.
constexpr std::size_t kPathCells = 74 - 18;

// A path too long for its place keeps its end, where the file's own name stands.
std::string Fitted(std::string_view path) {
  if (path.size() <= kPathCells) return std::string(path);
  return "..." + std::string(path.substr(path.size() - (kPathCells - 3)));
}

// "<ENTER>" on row 19 and the close box on row 6.
constexpr int kEnterFirst = 32, kEnterLast = 38, kEnterRow = 19;
constexpr int kCloseFirst = 72, kCloseLast = 73, kCloseRow = 6;

}  // namespace

void FoundFileWindow(std::string_view path, std::uint8_t attributes) {
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  HideCursor();
  DrawWindow(3, 6, 75, 20, 0, 7, true, 0, ' ', 2, " Archivo Encontrado ");
  WriteAt(72, 6, 0, 2, "[X]");
  SetTextColours(0, 7);
  WriteInTextColours(5, 8, " El Archivo: " + Fitted(path) + " ");
  WriteInTextColours(5, 9, " Tiene los siguientes Atributos: ");
  int row = 11;
  for (const AttributeLine& line : kLines) {
    WriteInTextColours(5, row++, (attributes & line.bit) ? line.set : line.clear);
  }
  WriteAt(25, 19, 0, 7, "PULSE ");
  WriteAt(32, 19, 15, 1, "<ENTER>");
  WriteAt(40, 19, 0, 7, " PARA  CONTINUAR");

  Keyboard& keyboard = TheMachine().keyboard;
  std::uint8_t key = 0;
  Pointer p;
  MouseReset();
  for (;;) {
    MouseShow();
    p = ReadPointer();
    if (keyboard.KeyPressed()) {
      key = keyboard.ReadKey();
      if (key == 13 || key == 27) break;
    }
    if (p.ClickedOn(kEnterFirst, kEnterLast, kEnterRow) ||
        p.ClickedOn(kCloseFirst, kCloseLast, kCloseRow)) {
      break;
    }
  }
  MouseHide();
  // The pointer is judged where it was when the wait ended, also when a key ended it.
  if (p.Over(kEnterFirst, kEnterLast, kEnterRow) || key == 13) {
    WriteAt(32, 19, 15, 0, "<ENTER>");
  } else {
    WriteAt(72, 6, 15, 0, "[X]");
  }
  Pause(250);
  RestoreScreen(snapshot);
}

}  // namespace tarmelon
