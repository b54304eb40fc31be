// Change, create and remove a directory: one name, one DOS call, the outcome shown, again
// until Esc.
#include <functional>
#include <string>
#include <string_view>

#include "DriveCheckDialog.h"
#include "ErrorBoxReport.h"
#include "FileServices.h"
#include "LineInput.h"
#include "OperationDialog.h"
#include "OperationFrame.h"
#include "Screen.h"
#include "StartupChecks.h"
#include "StatusPanel.h"
#include "dos/DosErrors.h"

namespace tarmelon {
namespace {

struct DirectoryTexts {
  std::string_view title;
  std::string_view label;
  int inputColumn;
  PanelVariant panel;
};

// The action after a name was typed; false when the dialog must close.
using DirectoryAction = std::function<bool(OperationDialog&)>;

void RunDirectoryDialog(OperationDialog& d, const DirectoryTexts& texts,
                        const DirectoryAction& action) {
  OpenOperationFrame(d.snapshot, texts.title, texts.label);
  for (bool open = true; open;) {
    if (!SettleStatusPanel(texts.panel, d.currentDir, d.driveValid)) break;
    open = AskTyped(texts.inputColumn, 13, 43, d.directoryName, d.accepted) && action(d);
  }
  CloseOperationFrame(d.snapshot);
}

void ReportIfFailed(OperationDialog& d) {
  if (d.ioCode != 0) ReportError(d.ioCode);
}

// Short names of the form the system gives a long one: the first six characters, "~" and
// the counter's first digit.
void MakeAlias(std::string& name, int counter) {
  const char digit = std::to_string(counter)[0];
  if (name.size() > 8)
    name = name.substr(0, 6) + "~" + digit;
  else
    name[7] = digit;
}

std::int16_t RemoveDir(const std::string& name) {
  return static_cast<std::int16_t>(Dos().RemoveDir(name));
}

// On this platform a long name is a real name: typed in full it is removed as typed. Only a
// long name that names nothing is tried as the alias it would have under DOS 7.10.
std::int16_t RemoveDirOrAlias(std::string& name) {
  std::int16_t code = RemoveDir(name);
  if (!Dos710() || name.size() <= 8 || code != dos::kPathNotFound) return code;
  for (int counter = 1; counter <= 2 && code == dos::kPathNotFound; ++counter) {
    MakeAlias(name, counter);
    code = RemoveDir(name);
  }
  return code;
}

}  // namespace

void ChangeDirDialog::Run() {
  const DirectoryTexts texts{" Cambiar Directorio ", "Cambiar a: ", 22, kLongDirPanel};
  RunDirectoryDialog(*this, texts, [](OperationDialog& d) {
    d.ioCode = static_cast<std::int16_t>(Dos().ChangeDir(d.directoryName));
    ReportIfFailed(d);
    if (Dos().DiskSize(0) != -1) return true;
    DriveCheckDialog(d.driveValid);
    return d.driveValid == 1;
  });
}

void CreateDirDialog::Run() {
  const DirectoryTexts texts{" Crear Directorio ", "Crear Dir: ", 23, kLongDirWidePanel};
  RunDirectoryDialog(*this, texts, [](OperationDialog& d) {
    d.ioCode = static_cast<std::int16_t>(Dos().MakeDir(d.directoryName));
    ReportIfFailed(d);
    if (d.ioCode == 0) {
      WriteAt(23, 13, 14, 1, "EL DIRECTORIO HA SIDO CREADO");
      Pause(2000);
    }
    return true;
  });
}

void RemoveDirDialog::Run() {
  const bool folders = Dos710();
  const DirectoryTexts texts =
      folders ? DirectoryTexts{" Borrar Carpeta ", "Borrar Car: ", 23, kLongDirWidePanel}
              : DirectoryTexts{" Borrar SubDirectorio ", "Borrar Dir: ", 23, kLongDirWidePanel};
  const std::string_view done =
      folders ? "LA CARPETA HA SIDO BORRADA" : "El SUBDIRECTORIO HA SIDO BORRADO";
  RunDirectoryDialog(*this, texts, [this, done](OperationDialog& d) {
    d.ioCode = RemoveDirOrAlias(d.directoryName);
    ReportIfFailed(d);
    if (d.ioCode == 0) {
      SaveScreen(messageSnapshot);
      SetTextColours(14, 1);
      WriteInTextColours(23, 13, done);
      Pause(1000);
      RestoreScreen(messageSnapshot);
    }
    return true;
  });
}

}  // namespace tarmelon
