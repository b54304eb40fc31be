// Framed windows, the desktop fill, the two-line box, label boxes and two-letter questions.
#pragma once

#include <string_view>

namespace tarmelon {

// 0 blanks, 1 single line, 2 double line; above 2 counts as 0.
using FrameStyle = int;

inline constexpr int kShadowAttribute = 8;

void DrawWindow(int x1, int y1, int x2, int y2, int foreground, int background, bool shadow,
                int delayMs, char fill, FrameStyle style, std::string_view title);
void FillBackground(int foreground, int background, char fill);
void TwoLineBox(int x, int y, int foreground, int background, bool shadow, int delayMs,
                FrameStyle style, std::string_view upper, std::string_view lower);
void LabelBox(int x, int y, int foreground, int background, std::string_view text, bool shadow);
// Returns the letter pressed, or '\0' when the question does not fit where it is asked.
char AskChoice(int x, int y, int foreground, int background, std::string_view question,
               char letter1, char letter2, bool shadow);

}  // namespace tarmelon
