#include "PasswordDecodeDialog.h"

#include "ErrorBoxReport.h"
#include "FileTexts.h"
#include "LineInput.h"
#include "OperationFrame.h"
#include "ProtectedFileDecoder.h"
#include "ResidentClock.h"
#include "SameFile.h"
#include "Screen.h"
#include "SecretWipe.h"
#include "StatusPanel.h"

namespace tarmelon {
namespace {

constexpr int kSameFileCode = 502;
constexpr char kPasswordMask = '*';
constexpr char kLightShade = static_cast<char>(176);

// Asks until something is typed; false on Esc.
bool Ask(int column, int row, int width, std::string& text, std::uint8_t& accepted,
         char mask = '\0') {
  do {
    LineInput(column, row, 14, 1, text, width, false, accepted, mask);
  } while (accepted == 1 && text.empty());
  return accepted == 1;
}

}  // namespace

PasswordDecodeDialog::~PasswordDecodeDialog() {
  WipeText(password);
}

void PasswordDecodeDialog::InitDecoder() {
  InitOperation();
  WipeText(password);
}

void PasswordDecodeDialog::Run() {
  BreakOff();
  ClockPauseEnter();
  SaveScreen(snapshot);
  for (;;) {
    DrawOperationWindow(" Desencriptar Archivo ", "Arch. a Desencriptar:", "Archivo Destino:");
    WriteAt(12, 15, 0, 7, "Password:");
    const PanelOutcome outcome = RefreshStatusPanel(kLongDirPanel, currentDir, driveValid);
    if (outcome == PanelOutcome::Restart) continue;
    if (outcome == PanelOutcome::Close) break;
    if (!Ask(35, 13, 30, sourceName, accepted) || !Ask(35, 14, 30, destinationName, accepted)) {
      break;
    }
    if (UpperText(sourceName) == UpperText(destinationName) ||
        IsSameFile(sourceName, destinationName)) {
      ReportError(kSameFileCode);
      continue;
    }
    if (!Ask(25, 15, 10, password, accepted, kPasswordMask)) break;
    WriteAt(25, 15, 1, 7, std::string(10, kLightShade));
    Pause(300);
    DecodeProtectedFile(sourceName, destinationName, password, accepted);
    WipeText(password);
    if (accepted == 1) {
      WriteAt(28, 13, 14, 1, "El Archivo Ha Sido Desencriptado");
      Pause(2000);
    }
  }
  WipeText(password);
  CloseOperationFrame(snapshot);
}

}  // namespace tarmelon
