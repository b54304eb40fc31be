// The toolkit's module state and its smallest services: the break switch and the heap test.
#pragma once

#include <cstdint>

namespace tarmelon {

struct ToolkitState {
  bool monoScreen = false;
  std::uint16_t savedTextMode = 3;
  std::uint8_t cursorBase = 0;
  std::uint8_t cursorStart = 6;
  std::uint8_t cursorEnd = 7;
  bool breakFlag = false;
  bool soundEnabled = true;
};

// The one copy of the toolkit's state.
ToolkitState& Toolkit();

inline bool MonoScreen() { return Toolkit().monoScreen; }
inline bool SoundEnabled() { return Toolkit().soundEnabled; }

// Ctrl-Break never interrupts the program: every dialog starts by switching it off.
void BreakOff();

// True when the total free heap is at least n bytes (a negative n always fits).
bool HeapHas(std::int32_t n);

// ASCII upper case, as the run-time's UpCase.
constexpr char UpCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

}  // namespace tarmelon
