/*
 * Shows a modal error box worded for the direction of the failed conversion, sounds the siren and
 * holds the screen until Enter. CharKeyCipher calls it once the destination is erased and just
 * before it stops the program.
 */
#include "CipherCriticalBox.h"

#include "Cp437.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {

void ShowCipherCriticalBox(CipherDirection direction) {
  const ColourPair c = ModuleColours(MonoScreen());
  const auto line = [&](int column, int row, std::string_view text) {
    WriteAt(column, row, c.foreground, c.background, text);
  };
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  DrawWindow(10, 10, 70, 17, c.foreground, c.background, true, 0, ' ', 2, " Mensaje de Error ");
  if (direction == CipherDirection::Encrypt) {
    line(25, 12, "\"ERROR CRITICO EN LA CODIFICACION\"");
  } else {
    line(23, 12, "\"ERROR CRITICO EN LA DECODIFICACION\"");
  }
  line(23, 13, "POR PROTECCION SE ABORTARA LA OPERACION");
  line(27, 14, "CONSERVANDO EL ARCHIVO ORIGINAL");
  line(25, 16, "PULSE  <ENTER>  PARA  CONTINUAR");
  // The siren comes after the text is drawn, so the message is already readable while it sounds.
  Siren(3);
  WaitForEnter();
  RestoreScreen(snapshot);
}

}  // namespace tarmelon
