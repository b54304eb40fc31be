/*
 * Draws a framed box around two lines of text as a paced animation: the texts slide in from x, the
 * frame closes from right to left, and the optional shadow follows on the left and below. The
 * position x, y is the first text cell, so the frame lies one cell outside it.
 */
#include <algorithm>
#include <string>

#include "Frames.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {
namespace {

// The shorter text grows a blank at a time: odd blanks to the right, even ones in front.
void Equalise(std::string& a, std::string& b) {
  // The texts "AB" and "ABCDE" give blanks right, front, right: " AB  ".
  std::string& shorter = a.size() < b.size() ? a : b;
  const std::size_t target = std::max(a.size(), b.size());
  for (int i = 1; shorter.size() < target; ++i) {
    if (i % 2 == 1) {
      shorter.push_back(' ');
    } else {
      shorter.insert(shorter.begin(), ' ');
    }
  }
}

std::string Tail(const std::string& text, int from) {
  return from <= static_cast<int>(text.size()) ? text.substr(static_cast<std::size_t>(from - 1))
                                               : std::string();
}

}  // namespace

void TwoLineBox(int x, int y, int foreground, int background, bool shadow, int delayMs,
                FrameStyle style, std::string_view upper, std::string_view lower) {
  const FrameChars f = FrameSet(style);
  const int delay = std::max(0, delayMs);
  std::string top(upper.substr(0, std::min<std::size_t>(upper.size(), 80)));
  std::string bottom(lower.substr(0, std::min<std::size_t>(lower.size(), 80)));
  Equalise(top, bottom);
  const int length = static_cast<int>(top.size());
  auto put = [&](int cx, int cy, char c) { WriteAt(cx, cy, foreground, background, {&c, 1}); };

  // Each pass shows one more character from the text's end, pushing the line right from x. While k
  // exceeds the length the tail is empty and the pass only waits.
  for (int k = 81; k >= 1; --k) {
    WriteAt(x, y, foreground, background, Tail(top, k));
    WriteAt(x, y + 1, foreground, background, Tail(bottom, k));
    Pause(delay);
  }
  put(x + length, y, f.vertical);
  put(x + length, y + 1, f.vertical);
  put(x + length, y - 1, f.topRight);
  put(x + length, y + 2, f.bottomRight);
  Pause(delay);
  for (int c = x + length - 1; c >= x; --c) {
    put(c, y - 1, f.horizontal);
    put(c, y + 2, f.horizontal);
    Pause(delay);
  }
  put(x - 1, y - 1, f.topLeft);
  put(x - 1, y + 2, f.bottomLeft);
  put(x - 1, y, f.vertical);
  put(x - 1, y + 1, f.vertical);
  Pause(delay);

  if (!shadow) return;
  // With x = 19, y = 5 and length 15 the shadow takes column 17 on rows 5 to 8, then row 8 from
  // column 18 to 33.
  if (x >= 3 && x <= 82) {
    for (int r = y; r <= y + 3; ++r) {
      if (r >= 1 && r <= 25) {
        SetAttributeAt(x - 2, r, kShadowAttribute);
        Pause(delay);
      }
    }
  }
  if (y >= -2 && y <= 22) {
    for (int c = x - 1; c <= x + length - 1; ++c) {
      if (c >= 1 && c <= 80) {
        SetAttributeAt(c, y + 3, kShadowAttribute);
        Pause(delay);
      }
    }
  }
}

}  // namespace tarmelon
