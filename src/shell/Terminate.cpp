/*
 * Ends the program in a fixed order: the clock is removed, the screen cleared and the text mode
 * set before the message and elapsed time are written, so neither is wiped.
 */
#include "Terminate.h"

#include <string>

#include "Cp437.h"
#include "ElapsedTime.h"
#include "Machine.h"
#include "ResidentClock.h"
#include "Screen.h"

namespace tarmelon {

void Terminate(std::string_view message) {
  // Keeps at most the first 255 characters.
  const std::string text(message.substr(0, std::min<std::size_t>(message.size(), 255)));
  Machine& m = TheMachine();
  ClockRemove();
  SetTextColours(15, 0);
  NormalText();
  ClearScreen();
  SetCursor('P');
  m.crt.TextMode(static_cast<std::uint8_t>(Toolkit().savedTextMode));
  m.crt.WriteLn(text);
  if (!Toolkit().dosShellUsed) PrintElapsedTime();
  EndProgram(0);
}

void TerminateWithFarewell() {
  Terminate("GRACIAS POR USAR ESTE PROGRAMA DE: " + Utf8ToCp437(TheMachine().settings.credit));
}

}  // namespace tarmelon
