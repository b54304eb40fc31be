#include "Cp437.h"
#include "Machine.h"
#include "ResidentClock.h"
#include "Screen.h"

namespace tarmelon {

void HeapExhausted() {
  Machine& m = TheMachine();
  Crt& crt = m.crt;
  Toolkit().savedTextMode = crt.LastMode();
  NormalText();
  ClearScreen();
  SetCursor('P');
  crt.TextMode(static_cast<std::uint8_t>(Toolkit().savedTextMode));
  crt.WriteLn("       \" Desbordamiento De La Memoria Del Montón \"        "_cp);
  Siren(5);
  crt.WriteLn("La Memoria Asignada Al Montón Es Insuficiente Para Varia- "_cp);
  crt.WriteLn("bles Dinámicas, Se Esta Asignando Memoria A Un Bloque De- "_cp);
  crt.WriteLn("masiado Grande, ó Hay Demasiadas Estructuras Dinámicas.   "_cp);
  crt.WriteLn("Se abortó el programa para evitar pérdida de datos."_cp);
  crt.WriteLn();
  crt.Write("Oprima <Enter>...!Se Reiniciará el Sistema Operativo!"_cp);
  WaitForEnter();
  // The program ends here instead of restarting the host, so the resident clock is undone
  // as at every other end: no hook left behind, nothing drawn over the last line.
  ClockRemove();
  NormalText();
  crt.TextMode(static_cast<std::uint8_t>(Toolkit().savedTextMode));
  ClearScreen();
  SetCursor('P');
  // No restart of the host: the program ends instead, and says why on the normal screen.
  crt.WriteLn("Tarmelon terminó: memoria del montón insuficiente."_cp);
  EndProgram(kHeapExhaustedStatus);
}

}  // namespace tarmelon
