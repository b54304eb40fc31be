// The one editor through which names, keys, passwords and values are typed: a field of fixed
// width on one row, edited in place, left with Enter (accepted 1) or Esc (accepted 0, empty).
#pragma once

#include <cstdint>
#include <string>

namespace tarmelon {

// `width` is limited to 1..255. With `keep` the field starts with the text (trailing blanks
// dropped, cut to the width), otherwise empty. After Enter the text holds what was typed,
// without trailing blanks. A `mask` other than 0 stands on the screen for every typed
// character, so that a secret never reaches the page. With `cursorAfter` a kept text is
// edited from its end, as a value is changed.
void LineInput(int column, int row, int foreground, int background, std::string& text, int width,
               bool keep, std::uint8_t& accepted, char mask = '\0', bool cursorAfter = false);

// The editor at 14 on 1, starting empty, until something is typed: Enter on an empty field
// asks again. True on Enter, false on Esc.
bool AskTyped(int column, int row, int width, std::string& text, std::uint8_t& accepted,
              char mask = '\0');
// The same for a caller that keeps no record of how the field was left.
bool AskTyped(int column, int row, int width, std::string& text);

// Letters, digits and the accented letters of the code page separate nothing.
bool WordCharacter(std::uint8_t c);

}  // namespace tarmelon
