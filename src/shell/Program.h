// The program on its machine: start-up in its fixed order, the title screen, the main loop.
#pragma once

namespace tarmelon {

// Runs until the program ends; ending unwinds as ProgramExit with the exit status.
[[noreturn]] void RunProgram();

// The row of the menu bar, 1..10.
int& MenuRow();

}  // namespace tarmelon
