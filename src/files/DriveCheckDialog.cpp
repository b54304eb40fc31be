/*
 * Deals with a current drive that no longer answers: reports it once, then offers a change of
 * directory. A yes leads to a name prompt, which stays open after a successful change and returns
 * to the question if the drive still does not answer. The dialog ends when the question is
 * declined or the prompt is cancelled; both ways set driveValid and restore the screen saved at
 * the start.
 */
#include "DriveCheckDialog.h"

#include <string>

#include "Cp437.h"
#include "ErrorBoxReport.h"
#include "FileServices.h"
#include "LineInput.h"
#include "Machine.h"
#include "OperationFrame.h"
#include "RetryQuestion.h"
#include "Screen.h"
#include "StatusPanel.h"
#include "Windows.h"
#include "dos/DosErrors.h"

namespace tarmelon {
namespace {

bool DriveAnswers() {
  return Dos().DiskSize(0) != -1;
}

// 'S', 'N' or Esc, upper-cased; extended keys are passed over.
char AskChangeDirectory() {
  TwoLineBox(28, 12, 14, 1, true, 0, 2, " !La Unidad Actual Ya No Es válida! "_cp,
             " ¿Cambiamos de SubDirectorio? [S/N]  "_cp);
  Keyboard& keys = TheMachine().keyboard;
  for (;;) {
    const std::uint8_t key = keys.ReadKey();
    // An extended key arrives as 0 and then a scan code, which must be read here too. Delete sends
    // 0 and 83, and 83 alone would pass for 'S'.
    if (key == 0) {
      keys.ReadKey();
      continue;
    }
    const char c = UpCase(static_cast<char>(key));
    if (c == 'S' || c == 'N' || key == 27) {
      HideCursor();
      return c;
    }
  }
}

// Retype means the change failed and the user declined to try the same name again.
enum class ChangeResult { Changed, Retype, Cancelled };

// Asks for a directory and changes to it, retrying on request.
ChangeResult ChangeFromInput() {
  std::string name;
  if (!AskTyped(22, 13, 43, name)) return ChangeResult::Cancelled;
  return WithRetry([&] { return Dos().ChangeDir(name); }) ? ChangeResult::Changed
                                                          : ChangeResult::Retype;
}

}  // namespace

void DriveCheckDialog(std::uint8_t& driveValid) {
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  HideCursor();
  ReportError(dos::kDriveNotReady);
  for (;;) {
    if (AskChangeDirectory() != 'S') {
      driveValid = 0;
      RestoreScreen(snapshot);
      return;
    }
    DrawOperationWindow(" Cambiar Directorio ", "Cambiar a: ");
    bool refresh = true;
    for (;;) {
      std::string dirText;
      if (refresh) RefreshStatusValues(kShortDirPanel, dirText, driveValid);
      const ChangeResult result = ChangeFromInput();
      if (result == ChangeResult::Cancelled) {
        driveValid = DriveAnswers() ? 1 : 0;
        RestoreScreen(snapshot);
        SetTextColours(15, 0);
        return;
      }
      // After Retype the directory is unchanged, so the panel values are not read again.
      refresh = result == ChangeResult::Changed;
      if (refresh && !DriveAnswers()) break;  // back to the question, without the box
    }
  }
}

}  // namespace tarmelon
