// The system tools of the menu.
//   127 HARDWARE DE TU PC     HardwareReport      123 PROTECTOR DE MONITOR  ScreenSaver
//   125 CAMBIAR LA HORA       SetTimeModule       103 SALIDA AL "DOS"       DosShell
//   126 CAMBIAR LA FECHA      SetDateModule
#pragma once

#include <string_view>

namespace tarmelon {

// The machine described: processor, equipment word, the drives that answer, conventional
// memory. Stays until Esc; the current drive and directory are as they were afterwards.
void HardwareReport();

// Hours and minutes, or year, month and day, typed digit by digit and set on the program's
// clock; the host's clock is never touched. Left with Esc and "S".
void SetTimeModule();
void SetDateModule();

// Blanks the screen with a moving notice until a key is waiting; the key is left for the
// menu and the screen, the cursor and the pointer are as they were.
void ScreenSaver();

// The command interpreter on the terminal's normal screen below a heading, until it ends;
// the program's screen comes back as it was. After it the end of the program shows no
// elapsed time.
void DosShell(std::string_view heading, std::string_view returnName);

}  // namespace tarmelon
