// What the terminal description (terminfo, through ncursesw) says about the terminal we
// run on: the strings that switch its modes, its key strings and what the renderer needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "FrameRenderer.h"
#include "InputDecoder.h"

namespace tarmelon {

struct TerminalCaps {
  RenderCaps render;
  std::vector<KeyString> keys;
  std::string enterScreen, leaveScreen;  // alternate screen
  std::string clearScreen;
  std::string keypadOn, keypadOff;
  std::string lineSetEnable;
  std::string shapeReset;  // the user's own cursor shape back
  std::string ringBell;
};

// A terminfo string without its padding ("$<5>", "$<2.5*/>"): padding is a delay that
// tputs would turn into waits or NUL bytes; written as it stands it shows as text, and no
// terminal we run on still needs it.
std::string WithoutPadding(std::string_view s);

// Loads the description named by TERM for the terminal on `fd`. `utf8` says whether the
// locale's character set is UTF-8. False, with a message in Spanish, when there is no usable
// description.
bool LoadTerminalCaps(int fd, bool utf8, TerminalCaps& caps, std::string& error);

}  // namespace tarmelon
