/*
 * Asks for two file names and a password, decodes the one file into the other, and starts over
 * until a prompt is given up. The status panel is settled before each round and can also end the
 * loop. The password is wiped after each decoding, on leaving and on destruction, so it does not
 * outlast its use.
 */
#include "PasswordDecodeDialog.h"

#include "Cp437.h"
#include "ErrorBoxReport.h"
#include "ErrorCatalogue.h"
#include "LineInput.h"
#include "OperationFrame.h"
#include "ProtectedFileDecoder.h"
#include "SameFile.h"
#include "Screen.h"
#include "SecretWipe.h"
#include "StatusPanel.h"

namespace tarmelon {
namespace {

constexpr char kPasswordMask = '*';

}  // namespace

PasswordDecodeDialog::~PasswordDecodeDialog() {
  WipeText(password);
}

void PasswordDecodeDialog::InitDecoder() {
  InitOperation();
  WipeText(password);
}

void PasswordDecodeDialog::Run() {
  EnterOperationFrame(snapshot);
  const auto draw = [] {
    DrawOperationWindow(" Desencriptar Archivo ", "Arch. a Desencriptar:", "Archivo Destino:");
    WriteAt(12, 15, 0, 7, "Password:");
  };
  while (SettleStatusPanel(kLongDirPanel, currentDir, driveValid, draw)) {
    if (!AskTyped(35, 13, 30, sourceName, accepted) ||
        !AskTyped(35, 14, 30, destinationName, accepted)) {
      break;
    }
    // Checked before the password prompt, so no password is typed for a pair that will be refused.
    if (NamesSameFile(sourceName, destinationName)) {
      ReportError(kDecodeOntoItselfCode);
      continue;
    }
    if (!AskTyped(25, 15, 10, password, accepted, kPasswordMask)) break;
    // All ten cells are filled alike, whatever the length of the password.
    WriteAt(25, 15, 1, 7, std::string(10, kLightShade));
    Pause(300);
    DecodeProtectedFile(sourceName, destinationName, password, accepted);
    WipeText(password);
    // The decoder reuses `accepted` for its own result, so here 1 means decoded, no longer that a
    // field was confirmed.
    if (accepted == 1) {
      WriteAt(28, 13, 14, 1, "El Archivo Ha Sido Desencriptado");
      Pause(2000);
    }
  }
  // Covers a loop left at the password prompt, which skips the wipe above.
  WipeText(password);
  CloseOperationFrame(snapshot);
}

}  // namespace tarmelon
