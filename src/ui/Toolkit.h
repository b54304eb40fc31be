// The toolkit's module state and its smallest services: the break switch and the heap test.
#pragma once

#include <cstdint>

#include "Cp437.h"  // UpCase

namespace tarmelon {

// A module's colours: 14 on 4 on a colour screen, 0 on 7 on a monochrome one.
struct ColourPair {
  int foreground = 14;
  int background = 4;
};

inline ColourPair ModuleColours(bool mono) {
  return mono ? ColourPair{0, 7} : ColourPair{14, 4};
}

struct ToolkitState {
  bool monoScreen = false;
  std::uint16_t savedTextMode = 3;
  std::uint8_t cursorBase = 0;
  std::uint8_t cursorStart = 6;
  std::uint8_t cursorEnd = 7;
  bool breakFlag = false;
  bool soundEnabled = true;
  bool dosShellUsed = false;  // set by the DOS shell; the end then omits the elapsed time
};

// The one copy of the toolkit's state.
ToolkitState& Toolkit();

inline bool MonoScreen() {
  return Toolkit().monoScreen;
}
inline bool SoundEnabled() {
  return Toolkit().soundEnabled;
}

// Ctrl-Break never interrupts the program: every dialog starts by switching it off.
void BreakOff();

// True when the total free heap is at least n bytes (a negative n always fits).
bool HeapHas(std::int32_t n);

}  // namespace tarmelon
