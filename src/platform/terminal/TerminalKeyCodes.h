// The DOS keys of the escape sequences that terminals send for their special keys: BIOS
// scan codes by the sequence's final byte and numbers, in the xterm, VT220, rxvt and Linux
// console forms.
#pragma once

#include <optional>
#include <vector>

#include "Backend.h"

namespace tarmelon {

// Alt+letter: 0, then the letter's scan code.
InputEvent AltLetter(char letter);
// Alt with a key of the top row: 0, then 120 to 129 for 1 .. 9, 0, and 130, 131 for "-", "=";
// nothing for any other character.
std::optional<InputEvent> AltTopRow(char c);

// The key of a complete "CSI numbers final" sequence; `bare` when it had no numbers.
std::optional<InputEvent> CsiKey(const std::vector<int>& numbers, bool bare, char final);
// The same for "SS3 numbers final".
std::optional<InputEvent> Ss3Key(const std::vector<int>& numbers, bool bare, char final);

}  // namespace tarmelon
