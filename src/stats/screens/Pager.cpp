#include "Pager.h"

#include <algorithm>

#include "Host.h"
#include "Input.h"

namespace tarmelon::statistics {
namespace {

// True for Enter, false for Esc; other keys are dropped.
bool WaitAtPrompt(std::string_view prompt) {
  Write(1, 24, kPageColours, prompt);
  for (;;) {
    const int key = ReadKeyCode();
    if (key == kEnter || key == kEscape) return key == kEnter;
  }
}

}  // namespace

void ShowPaged(std::span<const std::string> lines) {
  const SavedScreen saved;
  std::size_t next = 0;
  do {
    ClearPage();
    const std::size_t end = std::min(lines.size(), next + kPageLines);
    for (int row = 1; next < end; ++next, ++row) {
      Write(1, row, kPageColours, std::string_view(lines[next]).substr(0, 80));
    }
    if (next == lines.size()) {
      WaitAtPrompt(" Pulse [ENTER] Para Continuar..."_cp);
      return;
    }
  } while (WaitAtPrompt(" Oprime [ENTER] Para Continuar...[Esc] Para Salir..."_cp));
}

}  // namespace tarmelon::statistics
