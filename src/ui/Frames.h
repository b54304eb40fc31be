// The frame character sets.
#pragma once

#include <array>

#include "Windows.h"

namespace tarmelon {

// The field order is the order of the characters in each row of `kSets`.
struct FrameChars {
  char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// Style 0 is blank, 1 single lines, 2 double lines; a value outside 0 to 2 gives blanks.
inline FrameChars FrameSet(FrameStyle style) {
  static constexpr std::array<FrameChars, 3> kSets = {{
      {' ', ' ', ' ', ' ', ' ', ' '},
      {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'},
      {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'},
  }};
  return kSets[style >= 0 && style <= 2 ? static_cast<std::size_t>(style) : 0];
}

}  // namespace tarmelon
