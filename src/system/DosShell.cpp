/*
 * Saves the screen, sets the text mode noted on entry, prints two heading lines and runs the
 * interpreter, then puts the saved screen back. The clock pause is entered first and left last, so
 * it spans the whole visit.
 */
#include <string>

#include "ErrorBoxReport.h"
#include "Machine.h"
#include "ResidentClock.h"
#include "Screen.h"
#include "SystemCommands.h"

namespace tarmelon {

void DosShell(std::string_view heading, std::string_view returnName) {
  // Each text is cut to its first 255 characters; a longer one is not refused.
  const std::string head(heading.substr(0, 255));
  const std::string back(returnName.substr(0, 255));
  Machine& m = TheMachine();
  ClockPauseEnter();
  BreakOff();
  Toolkit().savedTextMode = m.crt.LastMode();
  Toolkit().dosShellUsed = true;
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);

  NormalText();
  SetCursor('P');
  m.crt.TextMode(static_cast<std::uint8_t>(Toolkit().savedTextMode));
  MoveCursor(2, 2);
  m.crt.WriteLn(head);
  m.crt.Write("Teclea <exit> Para Regresar a ");
  m.crt.Write(back);
  m.crt.WriteLn("...");

  // The terminal goes to the interpreter with these lines on its normal screen.
  const int code = m.RunInterpreter();
  if (code != 0) ReportError(code);

  RestoreScreen(snapshot);
  HideCursor();
  ClockPauseLeave();
}

}  // namespace tarmelon
