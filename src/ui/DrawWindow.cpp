#include <algorithm>
#include <string>

#include "Frames.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {

void DrawWindow(int x1, int y1, int x2, int y2, int foreground, int background, bool shadow,
                int delayMs, char fill, FrameStyle style, std::string_view title) {
  const FrameChars f = FrameSet(style);
  const int delay = std::max(0, delayMs);
  if (x1 >= x2 || y1 >= y2) return;
  // A new window is what the user works in, its shadow included.
  FocusRows(std::max(1, y1), std::min(25, shadow ? y2 + 1 : y2));
  auto put = [&](int x, int y, char c) { WriteAt(x, y, foreground, background, {&c, 1}); };

  put(x1, y1, f.topLeft);
  put(x2, y1, f.topRight);
  for (int x = x1 + 1; x <= x2 - 1; ++x) put(x, y1, f.horizontal);
  for (int y = y1 + 1; y <= y2 - 1; ++y) {
    put(x1, y, f.vertical);
    put(x2, y, f.vertical);
    for (int x = x1 + 1; x <= x2 - 1; ++x) put(x, y, fill);
    Pause(delay);
  }
  put(x1, y2, f.bottomLeft);
  put(x2, y2, f.bottomRight);
  for (int x = x1 + 1; x <= x2 - 1; ++x) put(x, y2, f.horizontal);

  const int length = static_cast<int>(std::min<std::size_t>(title.size(), 255));
  if (length < x2 - x1) {
    WriteAt(x1 + (x2 - x1 - length) / 2 + 1, y1, foreground, background, title);
  }

  if (!shadow) return;
  if (y2 >= 0 && y2 <= 24) {
    for (int x = x2 - 1; x >= x1 - 1; --x) {
      if (x >= 1 && x <= 80) SetAttributeAt(x, y2 + 1, kShadowAttribute);
      Pause(delay / 3);
    }
  }
  if (x1 >= 2 && x1 <= 81) {
    for (int y = y2; y >= y1 + 1; --y) {
      if (y >= 1 && y <= 25) SetAttributeAt(x1 - 1, y, kShadowAttribute);
      Pause(delay / 3);
    }
  }
}

}  // namespace tarmelon
