/*
 * Runs the copy command as a loop: settle the status panel, read two names, copy, confirm, and
 * begin again until the panel check or a name prompt returns false. The snapshot filled on entry
 * is needed by CloseOperationFrame, so every way out must reach that call.
 */
#include "CopyDialog.h"

#include <cstdint>
#include <string>

#include "ErrorBoxReport.h"
#include "FileCopy.h"
#include "FileTexts.h"
#include "LineInput.h"
#include "OperationFrame.h"
#include "Screen.h"
#include "StatusPanel.h"

namespace tarmelon {
namespace {

bool AskName(int row, std::string& name, std::uint8_t& accepted) {
  return AskTyped(28, row, 37, name, accepted);
}

}  // namespace

void RunCopyDialog() {
  ScreenSnapshot snapshot;
  EnterOperationFrame(snapshot);
  std::string source, destination, dirText;
  std::uint8_t accepted = 0, driveValid = 0;
  const auto draw = [] {
    DrawOperationWindow(" Copiar Archivo ", "Arch. a Copiar:", "Dest. de Copia:");
  };
  while (SettleStatusPanel(kShortDirPanel, dirText, driveValid, draw)) {
    if (!AskName(13, source, accepted) || !AskName(14, destination, accepted)) break;
    if (UpperText(source) == UpperText(destination)) {
      ReportError(kCopyOntoItselfCode);
      continue;
    }
    // From here `accepted` carries the copy's outcome: RunFileCopy sets it to 1 and clears it on
    // failure.
    RunFileCopy(source, destination, accepted);
    if (accepted == 1) {
      WriteAt(28, 13, 14, 1, "El Archivo Ha Sido Copiado");
      Pause(2000);
    }
  }
  CloseOperationFrame(snapshot);
}

}  // namespace tarmelon
