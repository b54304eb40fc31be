#include "Program.h"

#include "BarMenu.h"
#include "Cp437.h"
#include "Dispatch.h"
#include "ElapsedTime.h"
#include "InformationWindows.h"
#include "Machine.h"
#include "MenuCatalogue.h"
#include "OverlayStart.h"
#include "ResidentClock.h"
#include "Screen.h"
#include "StartupChecks.h"
#include "StatisticsCommands.h"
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

// The menu's records are charged to the machine's heap. The handle lives on this frame, so
// they go back to it before the machine goes when the program unwinds.
[[noreturn]] void MainLoop() {
  MenuHandle menu;
  MenuInit(menu, MenuRow(), 0, 7, 0, 2);
  AddMenuCatalogue(menu);
  for (;;) Dispatch(RunMenu(menu));
}

}  // namespace

int& MenuRow() {
  static int row = 1;
  return row;
}

void RunProgram() {
  SetClockFailureStop(&Terminate);
  // The printer channel to LPT1 would open here; nothing writes to it, so nothing is opened.
  OverlayStart();
  InitialiseToolkit();
  // The graphics library would start here; it draws nothing and only the statistics module
  // would use it, so there is nothing to start.
  InitialiseStatistics();
  ShowTitleScreen();
  AboutBox();
  MainLoop();
}

}  // namespace tarmelon
