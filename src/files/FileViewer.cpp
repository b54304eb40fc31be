#include "FileViewer.h"

#include <cstdint>
#include <string>

#include "ErrorBoxReport.h"
#include "FileServices.h"
#include "LineInput.h"
#include "Machine.h"
#include "OperationFrame.h"
#include "RetryQuestion.h"
#include "Screen.h"
#include "StatusPanel.h"
#include "dos/DosErrors.h"
#include "dos/TextFile.h"

namespace tarmelon {
namespace {

constexpr PanelVariant kViewerPanel{33, 37};
constexpr int kPageLines = 22;
constexpr std::size_t kLineChars = 255;

// Enter goes on to the next page (true), Esc stops viewing.
bool ContinuePrompt(Crt& crt) {
  SetCursor('P');
  crt.WriteLn();
  crt.Write(" Oprime [ENTER] Para Continuar...[Esc] Para Salir...");
  Keyboard& keyboard = TheMachine().keyboard;
  for (;;) {
    const std::uint8_t key = keyboard.ReadKey();
    if (key == 13) return true;
    if (key == 27) return false;
  }
}

// The file's lines on the screen: empty ones skipped and not counted, the first 255
// characters of a longer one. Only the page's cells ever reach the terminal, so no byte of
// the file is sent to it as it stands.
void ShowPages(dos::TextFile& file) {
  Crt& crt = TheMachine().crt;
  SetTextColours(15, 0);
  NormalText();
  ClearScreen();
  HideCursor();
  int pageLines = 0;
  std::string line;
  for (;;) {
    bool ended = false;
    if (!WithRetry([&] { return file.Eof(ended); })) return;
    if (ended) break;
    bool empty = false;
    if (!WithRetry([&] { return file.Eoln(empty); })) return;
    if (empty) {
      if (!WithRetry([&] { return file.SkipLine(); })) return;
      continue;
    }
    if (!WithRetry([&] { return file.ReadLine(line, kLineChars); })) return;
    crt.WriteLn(line);
    if (++pageLines == kPageLines) {
      if (!ContinuePrompt(crt)) return;
      HideCursor();
      ClearScreen();
      pageLines = 0;
    }
  }
  SetCursor('P');
  crt.WriteLn();
  crt.Write(" Pulse [ENTER] Para Continuar...");
  WaitForEnter();
}

void ViewFile(const std::string& name, ProgramStop stop) {
  dos::TextFile file(Dos().Files());
  if (const int code = file.Open(name)) {
    ReportError(code);
    return;
  }
  ScreenSnapshot viewing;
  SaveScreen(viewing);
  ShowPages(file);
  RestoreScreen(viewing);
  // A close the host refused has still let the file go: trying again finds nothing open.
  WithRetryOrStop([&] { return file.IsOpen() ? file.Close() : dos::kOk; }, stop);
}

}  // namespace

void FileViewer(ProgramStop stop) {
  ScreenSnapshot snapshot;
  EnterOperationFrame(snapshot);
  std::string dirText, name;
  std::uint8_t driveValid = 0;
  const auto draw = [] {
    DrawOperationWindow(" Contenido De Archivo (por paginas) ", "Introduzca Nombre de Arch: ");
  };
  if (SettleStatusPanel(kViewerPanel, dirText, driveValid, draw)) {
    while (AskTyped(39, 13, 30, name)) ViewFile(name, stop);
  }
  CloseOperationFrame(snapshot);
}

}  // namespace tarmelon
