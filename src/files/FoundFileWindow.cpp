#include "FoundFileWindow.h"

#include <string>

#include "Machine.h"
#include "Mouse.h"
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

bool OnEnter(std::int32_t x, std::int32_t y) {
  return x >= PixelX(32) && x <= PixelX(38) && y == PixelY(19);
}
bool OnClose(std::int32_t x, std::int32_t y) {
  return x >= PixelX(72) && x <= 582 && y == PixelY(6);
}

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
  std::int32_t x = 0, y = 0, buttons = 0;
  MouseReset();
  for (;;) {
    MouseShow();
    MouseStatus(x, y, buttons);
    if (keyboard.KeyPressed()) {
      key = static_cast<std::uint8_t>(UpCase(static_cast<char>(keyboard.ReadKey())));
      if (key == 13 || key == 27) break;
    }
    if ((buttons == 1 || buttons == 2) && (OnEnter(x, y) || OnClose(x, y))) break;
  }
  MouseHide();
  if (OnEnter(x, y) || key == 13) {
    WriteAt(32, 19, 15, 0, "<ENTER>");
  } else {
    WriteAt(72, 6, 15, 0, "[X]");
  }
  Pause(250);
  RestoreScreen(snapshot);
}

}  // namespace tarmelon
