#include <cstdint>
#include <string>
#include <string_view>

#include "Machine.h"
#include "Mouse.h"
#include "ResidentClock.h"
#include "RunTimeRandom.h"
#include "SaverNotice.h"
#include "Screen.h"
#include "SystemCommands.h"
#include "Windows.h"

namespace tarmelon {
namespace {

constexpr std::string_view kSaverCaption = "Protector De Monitor Activo";

void Blank() {
  const std::string blanks(80, ' ');
  for (int row = 1; row <= 25; ++row) WriteAt(1, row, 15, 0, blanks);
}

}  // namespace

void DrawSaverNotice(int column, int row) {
  TwoLineBox(column, row, 15, 1, true, 0, 2, " " + std::string(kSaverCaption) + " ",
             "Pulse Una Tecla");
}

void ScreenSaver() {
  Machine& m = TheMachine();
  BreakOff();
  ClockPauseEnter();
  const int cursorColumn = m.crt.WhereX(), cursorRow = m.crt.WhereY();
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  MouseHide();
  Blank();
  Randomize();
  while (!m.keyboard.KeyPressed()) {
    const int column = kNoticeFirstColumn + RandomBelow(kNoticeColumns);
    const int row = kNoticeFirstRow + RandomBelow(kNoticeRows);
    DrawSaverNotice(column, row);
    // Once a second whatever TARMELON_DELAY_SCALE says: that is the saver's rhythm, not a
    // delay to shorten, and a notice jumping at every frame would only flicker.
    m.pump.SleepUnscaled(1000);
    Blank();
  }
  RestoreScreen(snapshot);
  MoveCursor(cursorColumn, cursorRow);
  // A click made on the blank screen is gone when the saver ends: it must not reach the menu.
  m.mouse.ForgetPresses();
  MouseShow();
  ClockPauseLeave();
}

}  // namespace tarmelon
