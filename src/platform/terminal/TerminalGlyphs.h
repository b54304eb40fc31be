// What the terminal is sent for each code page 437 byte: the IBM glyph in UTF-8, or outside
// a UTF-8 locale a character of the terminal's line set or an ASCII look-alike.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace tarmelon {

struct Glyph {
  std::array<char, 4> bytes{};
  std::uint8_t length = 0;
  bool lineSet = false;  // sent between the terminal's line-set switches
  std::string_view Text() const { return {bytes.data(), length}; }
};

using GlyphSet = std::array<Glyph, 256>;

// `width` is the number of cells the terminal takes for a code point (wcwidth); glyphs that
// do not take exactly one become their ASCII look-alikes, so the columns never shift.
GlyphSet Utf8Glyphs(const std::function<int(char32_t)>& width);

// `acsc` is the terminal's line-set table: pairs of a VT100 line character and the
// character that draws it on this terminal.
GlyphSet FallbackGlyphs(std::string_view acsc);

}  // namespace tarmelon
