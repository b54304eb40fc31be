/*
 * Opens the overlay file and, when that fails, explains why on the text screen before the program
 * ends. OverlayStart passes any result but kOverlayOk to OverlayFailure, which finds the text
 * through FailureFor, writes it with the credit and contact lines, sounds the siren and blocks
 * until Enter. Only then does OverlayStart end the program.
 */
#include "OverlayStart.h"

#include <array>
#include <string>
#include <string_view>

#include "Cp437.h"
#include "Machine.h"
#include "Overlay.h"
#include "Screen.h"

namespace tarmelon {
namespace {

struct FailureLine {
  int row = 0;  // 0: no line
  std::string_view text;
};

// The lines of a code at column 12; the credit line on creditRow, the contact line below it.
struct FailureText {
  std::int16_t code;
  // Entries left out of an initializer keep row 0, and the drawing loop skips them: code -3 fills
  // one of the three.
  std::array<FailureLine, 3> lines;
  // Must lie below the last text row and be at most 16, because the contact line takes the next
  // row and the Enter prompt stands on row 18. Code -2 has text down to row 15, so it uses 16.
  int creditRow;
};

constexpr FailureText kFailures[] = {
    {-1,
     {{{12, "          \" Error sin especificar \"      "},
       {14, "    Se desconoce el error...consultar a:  "}}},
     15},
    {-2,
     {{{12, "         \" Archivo de Solapamiento No Encontrado  \" "},
       {14, "    El Archivo No Existe, El Nombre Es Incorrecto ó Su     "_cp},
       {15, "    Trayectoria Esta Equivocada.(Archivo: Mirvelan.ovr)     "}}},
     16},
    {-3, {{{12, "             \" Memoria Insuficiente \"              "}}}, 16},
    {-4,
     {{{12, "    \" Error de lectura en archivo .OVR \"              "},
       {14, " Error en CRC(Comprobación Redundante Ciclica) "_cp},
       {15, " Consiga Archivo .OVR nuevo con: "}}},
     16},
    {-5, {{{12, "              \" Controlador de EMS no cargado \"               "}}}, 16},
    {-6, {{{12, "                   \"Memoria EMS insuficiente \"               "}}}, 16},
};

constexpr FailureText kUnknownFailure = {
    0, {{{12, "                     \"Error Desconocido \"               "}}}, 16};

const FailureText& FailureFor(std::int16_t code) {
  for (const FailureText& f : kFailures) {
    if (f.code == code) return f;
  }
  return kUnknownFailure;
}

}  // namespace

void OverlayFailure(std::int16_t code, std::int16_t sirenCount) {
  Machine& m = TheMachine();
  Crt& crt = m.crt;
  const FailureText& failure = FailureFor(code);
  ClearScreen();
  for (const FailureLine& line : failure.lines) {
    if (line.row == 0) continue;
    MoveCursor(12, line.row);
    crt.Write(line.text);
  }
  MoveCursor(12, failure.creditRow);
  crt.Write(Utf8ToCp437(m.settings.credit));
  MoveCursor(12, failure.creditRow + 1);
  crt.Write(Utf8ToCp437(m.settings.contact));
  // Sound is not set up yet at this point of the start-up: the siren always sounds.
  Siren(sirenCount);
  MoveCursor(25, 18);
  crt.Write("Pulse <ENTER> Para Continuar");
  // Keys other than Enter (13) are read and dropped; UpCase leaves 13 unchanged.
  while (UpCase(static_cast<char>(m.keyboard.ReadKey())) != 13) {
  }
}

void OverlayStart() {
  const std::int16_t result = OverlayInit("MIRVELAN.OVR");
  if (result == kOverlayOk) return;
  OverlayFailure(result, 3);
  TheMachine().crt.WriteLn();
  TheMachine().crt.WriteLn();
  EndProgram(1);
}

}  // namespace tarmelon
