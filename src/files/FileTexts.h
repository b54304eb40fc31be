// Small text operations of the file commands: the comparison form of typed names, the
// progress bar's padding and the percentage's digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarmelon {

// "a".."z" become capitals; every other byte, accented letters included, stays. At most
// 255 characters.
std::string UpperText(std::string_view text);

enum class PadMode { Right = 1, Left = 2, Centre = 3 };

// Grows the text with `fill` or cuts it to `length` (0..255; anything else changes nothing),
// at the end, at the start, or alternately at both ends.
void PadText(std::string& text, char fill, int length, int mode);

// Decimal, with a minus sign when negative, right-aligned with blanks to at least `width`
// (a negative width aligns nothing). 64-bit so that no count is ever shown wrapped.
std::string IntToText(std::int64_t value, int width);

}  // namespace tarmelon
