/*
 * Asks for year, month and day in turn, sets the DOS date and starts over with the date line
 * redrawn, until the user leaves one of the fields. The screen saved on entry is then put back.
 */
#include "Cp437.h"
#include "DateSentence.h"
#include "DosClock.h"
#include "DigitField.h"
#include "Machine.h"
#include "Screen.h"
#include "SystemCommands.h"
#include "Windows.h"

namespace tarmelon {
namespace {

constexpr DigitBox kYear{"AÑO"_cp, 13, 10, 23, 12, 16, 11, 4, true};
constexpr DigitBox kMonth{"MES", 26, 10, 36, 12, 30, 11, 2, true};
constexpr DigitBox kDay{"DIA", 39, 10, 49, 12, 43, 11, 2, false};

void DrawTodayBox() {
  TwoLineBox(18, 15, 14, 4, true, 0, 2, "            FECHA ACTUAL              ", "");
}

void WriteToday() {
  DateSentence(20, 16, 14, 4);
}

}  // namespace

void SetDateModule() {
  TheMachine().crt.Window(1, 1, 80, 25);
  BreakOff();
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  HideCursor();
  DrawWindow(8, 9, 77, 19, 0, 3, true, 0, ' ', 2, " Módulo De Ajustar Fecha "_cp);
  DrawDigitBox(kYear, false);
  DrawDigitBox(kMonth, false);
  DrawDigitBox(kDay, false);
  DrawFieldButtons();
  const FieldScreen screen{25, 15, WriteToday, DrawTodayBox};
  for (;;) {
    DrawTodayBox();
    WriteToday();
    int year = 0, month = 0, day = 0;
    // The order matters: the day's upper limit comes from the year and month just accepted. The ||
    // stops at the first field left, so a partly typed date never reaches SetDate.
    if (!EnterDigits(kYear, 1985, 2050, screen, year) ||
        !EnterDigits(kMonth, 1, 12, screen, month) ||
        !EnterDigits(kDay, 1, DaysInMonth(year, month), screen, day)) {
      break;
    }
    TheMachine().dos.SetDate(year, month, day);
  }
  RestoreScreen(snapshot);
}

}  // namespace tarmelon
