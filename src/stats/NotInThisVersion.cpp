/*
 * Holds the one toolkit pointer and draws a modal notice through it. Entries test the pointer
 * before running, and the notice itself returns at once while it is null.
 */
#include "NotInThisVersion.h"

#include <string_view>

#include "Cp437.h"

namespace tarmelon::statistics {
namespace {

void Write(const StatisticsToolkit& t, int column, int row, int fg, int bg, std::string_view s) {
  t.writeAt(column, row, fg, bg, s.data(), s.size());
}

}  // namespace

// Hands out a reference, so the caller sets the pointer by assigning to the result.
const StatisticsToolkit*& Toolkit() {
  static const StatisticsToolkit* toolkit = nullptr;
  return toolkit;
}

void NotInThisVersion() {
  const StatisticsToolkit* t = Toolkit();
  if (t == nullptr) return;
  const bool mono = t->monoScreen() != 0;
  const int fg = mono ? 0 : 14, bg = mono ? 7 : 4;
  // Taken before the window is drawn, since restoreScreen puts back what it holds.
  void* snapshot = t->saveScreen();
  t->hideCursor();
  constexpr std::string_view title = " Estadísticas "_cp;
  t->drawWindow(15, 9, 65, 16, fg, bg, 1, 0, ' ', 2, title.data(), title.size());
  Write(*t, 21, 11, fg, bg, "EL MODULO DE ESTADISTICA Y PROBABILIDAD");
  Write(*t, 24, 12, fg, bg, "NO ESTA INCLUIDO EN ESTA VERSION");
  Write(*t, 26, 14, fg, bg, "Pulse <ENTER> Para Continuar");
  for (;;) {
    const std::uint8_t key = t->readKey();
    if (key == 13 || key == 27) break;
    if (key == 0) t->readKey();  // an extended key's scan code is not a key of its own
  }
  t->restoreScreen(snapshot);
}

}  // namespace tarmelon::statistics
