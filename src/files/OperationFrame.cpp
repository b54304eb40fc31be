/*
 * Brackets a dialog's work: entering saves the screen and pauses the clock, closing undoes both,
 * and the window drawing lies between. Each enter needs its matching close with the same snapshot.
 */
#include "OperationFrame.h"

#include "ResidentClock.h"
#include "StatusPanel.h"
#include "Windows.h"

namespace tarmelon {

void DrawOperationWindow(std::string_view title, std::string_view firstLabel,
                         std::string_view secondLabel) {
  DrawWindow(10, 10, 71, 21, 0, 7, true, 0, ' ', 2, title);
  WriteAt(12, 21, 0, 7, "[Esc]");
  DrawStatusLabels(firstLabel, secondLabel);
}

void DrawChooserWindow(std::string_view title) {
  DrawWindow(10, 10, 71, 21, 0, 7, true, 0, ' ', 2, title);
  WriteAt(68, 10, 0, 2, "[X]");
  DrawStatusLabels({});
}

void EnterOperationFrame(ScreenSnapshot& snapshot) {
  BreakOff();
  // Paused before the save, so that the clock does not draw between the snapshot and its
  // restoring.
  ClockPauseEnter();
  SaveScreen(snapshot);
}

void OpenOperationFrame(ScreenSnapshot& snapshot, std::string_view title,
                        std::string_view firstLabel, std::string_view secondLabel) {
  EnterOperationFrame(snapshot);
  DrawOperationWindow(title, firstLabel, secondLabel);
}

void CloseOperationFrame(ScreenSnapshot& snapshot) {
  // The screen comes back first; the reverse order would let the restore overwrite a clock just
  // shown again.
  RestoreScreen(snapshot);
  ClockPauseLeave();
}

}  // namespace tarmelon
