#include "Program.h"

#include "Cp437.h"
#include "ElapsedTime.h"
#include "Machine.h"
#include "Screen.h"
#include "StartupChecks.h"
#include "Terminate.h"
#include "TitleScreen.h"

namespace tarmelon {
namespace {

void InitialiseToolkit() {
  BreakOff();
  RecordStartTime();
  DetectVideo();
  StartupChecks();
  ErrorColours() = ModuleColours(MonoScreen());
}

// Until the bar menu takes its place: Esc ends the program.
[[noreturn]] void MainLoop() {
  for (;;) {
    if (TheMachine().keyboard.ReadKey() == 27) TerminateWithFarewell();
  }
}

}  // namespace

int& MenuRow() {
  static int row = 1;
  return row;
}

void RunProgram() {
  InitialiseToolkit();
  ShowTitleScreen();
  MainLoop();
}

}  // namespace tarmelon
