#include <algorithm>
#include <string>

#include "Frames.h"
#include "Machine.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {
namespace {

// The frame needs columns x - 1 to x + length. A shadow also takes column x - 2 and row y + 2, so
// x starts at 3 and y ends at 23.
bool LabelFits(int x, int y, int length, bool shadow) {
  if (shadow) return x >= 3 && y >= 2 && y <= 23 && x + length <= 79;
  return x >= 2 && y >= 2 && y <= 24 && x + length <= 79;
}

}  // namespace

void LabelBox(int x, int y, int foreground, int background, std::string_view text, bool shadow) {
  BreakOff();
  if (!LabelFits(x, y, static_cast<int>(text.size()), shadow)) return;
  const std::string_view shown = text.substr(0, std::min<std::size_t>(text.size(), 80));
  const int length = static_cast<int>(shown.size());
  // The text slides in from its end: "ABC" appears at x as C, BC, ABC, each write covering the one
  // before. Turns with k above the length draw nothing.
  for (int k = 81; k >= 1; --k) {
    if (k <= length)
      WriteAt(x, y, foreground, background, shown.substr(static_cast<std::size_t>(k - 1)));
  }
  const FrameChars f = FrameSet(2);
  auto put = [&](int cx, int cy, char c) { WriteAt(cx, cy, foreground, background, {&c, 1}); };
  put(x + length, y, f.vertical);
  put(x + length, y - 1, f.topRight);
  put(x + length, y + 1, f.bottomRight);
  for (int c = x + length - 1; c >= x; --c) {
    put(c, y - 1, f.horizontal);
    put(c, y + 1, f.horizontal);
  }
  put(x - 1, y - 1, f.topLeft);
  put(x - 1, y + 1, f.bottomLeft);
  put(x - 1, y, f.vertical);
  if (!shadow) return;
  for (int r = y; r <= y + 2; ++r) SetAttributeAt(x - 2, r, kShadowAttribute);
  for (int c = x - 1; c <= x + length - 1; ++c) SetAttributeAt(c, y + 2, kShadowAttribute);
}

char AskChoice(int x, int y, int foreground, int background, std::string_view question,
               char letter1, char letter2, bool shadow) {
  BreakOff();
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  if (!LabelFits(x, y, static_cast<int>(question.size()), shadow)) {
    RestoreScreen(snapshot);
    return '\0';
  }
  std::string shown(question);
  shown += " [";
  shown += letter1;
  shown += '/';
  shown += letter2;
  shown += ']';
  LabelBox(x, y, foreground, background, shown, shadow);
  // The question in use: its box and shadow.
  FocusRows(y - 1, shadow ? y + 2 : y + 1);
  char pressed = '\0';
  do {
    pressed = UpCase(static_cast<char>(TheMachine().keyboard.ReadKey()));
  } while (pressed != letter1 && pressed != letter2);
  RestoreScreen(snapshot);
  return pressed;
}

}  // namespace tarmelon
