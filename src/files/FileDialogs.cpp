// Delete and rename a file: the names, one DOS call, the outcome shown, again until Esc.
#include <string>

#include "ErrorBoxReport.h"
#include "FileServices.h"
#include "FileTexts.h"
#include "LineInput.h"
#include "OperationDialog.h"
#include "OperationFrame.h"
#include "Screen.h"
#include "StatusPanel.h"

namespace tarmelon {
namespace {

// Both dialogs read their names at column 28, so a caller picks only the row and the width.
bool AskName(int row, int width, std::string& name, std::uint8_t& accepted) {
  return AskTyped(28, row, width, name, accepted);
}

void ShowMessage(int column, std::string_view text) {
  SetTextColours(14, 1);
  WriteInTextColours(column, 13, text);
  Pause(2000);
}

}  // namespace

void DeleteFileDialog::Run() {
  OpenOperationFrame(snapshot, " Borrar Archivo ", "Borrar Archivo: ");
  // The panel is settled again before each name, and a false result from it ends the loop before
  // any name is asked. A failed delete comes back here through continue, so the user can type
  // another name.
  while (SettleStatusPanel(kLongDirWidePanel, currentDir, driveValid) &&
         AskName(13, 38, sourceName, accepted)) {
    workFile = sourceName;
    ioCode = static_cast<std::int16_t>(Dos().Erase(workFile));
    if (ioCode != 0) {
      ReportError(ioCode);
      continue;
    }
    // Saved before the message is written, so that restoring wipes it and leaves the window ready
    // for the next name.
    SaveScreen(messageSnapshot);
    ShowMessage(23, "EL ARCHIVO HA SIDO BORRADO");
    RestoreScreen(messageSnapshot);
  }
  CloseOperationFrame(snapshot);
}

void RenameFileDialog::Run() {
  OpenOperationFrame(snapshot, " Renombrar Archivo ", "Nombre Anterior:", "Nombre Nuevo:");
  bool refresh = true;
  for (;;) {
    if (refresh && !SettleStatusPanel(kLongDirPanel, currentDir, driveValid)) break;
    if (!AskName(13, 37, sourceName, accepted) || !AskName(14, 37, destinationName, accepted)) {
      break;
    }
    // Names that differ only in the case of a to z count as the same: "a.txt" and "A.TXT" give
    // error 507 without a DOS call. The next round then skips the panel, as nothing on the disk
    // has changed.
    refresh = UpperText(sourceName) != UpperText(destinationName);
    if (!refresh) {
      ReportError(507);
      continue;
    }
    workFile = sourceName;
    ioCode = static_cast<std::int16_t>(Dos().Rename(workFile, destinationName));
    if (ioCode != 0) {
      ReportError(ioCode);
    } else {
      ShowMessage(28, "EL ARCHIVO HA SIDO RENOMBRADO");
    }
  }
  CloseOperationFrame(snapshot);
}

}  // namespace tarmelon
