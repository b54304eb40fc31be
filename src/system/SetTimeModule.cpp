#include "Cp437.h"
#include "DigitField.h"
#include "ElapsedTime.h"
#include "Machine.h"
#include "ResidentClock.h"
#include "Screen.h"
#include "SystemCommands.h"
#include "Windows.h"

namespace tarmelon {
namespace {

constexpr DigitBox kHours{"HORA", 13, 10, 23, 12, 17, 11, 2, true};
constexpr DigitBox kMinutes{"MINUTOS", 13, 14, 23, 16, 17, 15, 2, true};

// The resident clock runs in the " HORA ACTUAL " box while the screen is open. One that was
// installed already (and hidden by the pause protocol meanwhile) goes back to its place;
// one started here is removed again.
class ClockInTheBox {
 public:
  ClockInTheBox() : wasInstalled_(ClockInstalled()) {
    if (wasInstalled_) {
      place_ = CurrentClockPlace();
      SetClockPlace({39, 14, 14, 4});
    } else {
      ClockStart(39, 14, 14, 4);
    }
    ClockShow(true);
  }
  ~ClockInTheBox() {
    ClockShow(false);
    if (wasInstalled_) {
      SetClockPlace(place_);
    } else {
      ClockStop();
    }
  }
  ClockInTheBox(const ClockInTheBox&) = delete;
  ClockInTheBox& operator=(const ClockInTheBox&) = delete;

 private:
  bool wasInstalled_;
  ClockPlace place_{};
};

// The program's clock, to the minute; the elapsed time of the run is not changed by it.
void SetClockTo(int hours, int minutes) {
  Machine& m = TheMachine();
  const DosTime before = m.clock.Time();
  if (m.dos.SetTime(hours, minutes, 0, 0)) ClockWasSet(before);
}

}  // namespace

void SetTimeModule() {
  TheMachine().crt.Window(1, 1, 80, 25);
  ClockPauseEnter();
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  BreakOff();
  HideCursor();
  DrawWindow(8, 9, 77, 19, 0, 3, true, 0, ' ', 2, " Módulo De Ajustar Hora "_cp);
  DrawDigitBox(kHours, false);
  DrawDigitBox(kMinutes, false);
  DrawFieldButtons();
  TwoLineBox(37, 13, 14, 4, true, 0, 2, " HORA ACTUAL ", "");
  {
    const ClockInTheBox clock;
    const FieldScreen screen{28, 12, nullptr, nullptr};
    int hours = 0, minutes = 0;
    while (EnterDigits(kHours, 0, 23, screen, hours) &&
           EnterDigits(kMinutes, 0, 59, screen, minutes)) {
      SetClockTo(hours, minutes);
    }
  }
  RestoreScreen(snapshot);
  ClockPauseLeave();
}

}  // namespace tarmelon
