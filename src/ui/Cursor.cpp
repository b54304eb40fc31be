#include "Machine.h"
#include "Screen.h"

namespace tarmelon {

void DetectVideo() {
  Machine& m = TheMachine();
  ToolkitState& t = Toolkit();
  t.savedTextMode = m.crt.LastMode();
  t.monoScreen = m.video.ModeByte() == kModeMono;
  t.cursorBase = t.monoScreen ? 6 : 0;
  t.cursorStart = static_cast<std::uint8_t>(t.cursorBase + 6);
  t.cursorEnd = static_cast<std::uint8_t>(t.cursorBase + 7);
}

void HideCursor() {
  BreakOff();
  // Bit 5 of the start line switches the cursor off.
  TheMachine().video.SetCursorLines(0x20, 0x20);
}

void SetCursor(char letter) {
  BreakOff();
  DetectVideo();
  ToolkitState& t = Toolkit();
  const auto end = static_cast<std::uint8_t>(t.cursorBase + 7);
  if (UpCase(letter) == 'G') {
    t.cursorStart = 0;
  } else {
    t.cursorStart = static_cast<std::uint8_t>(t.cursorBase + 6);
  }
  t.cursorEnd = end;
  TheMachine().video.SetCursorLines(t.cursorStart, t.cursorEnd);
}

}  // namespace tarmelon
