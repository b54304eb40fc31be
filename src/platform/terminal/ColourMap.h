// How an attribute byte looks on a terminal: its colours, in the terminal's colour depth, and
// its intensity, blink, underline and reverse, as a colour or a monochrome adapter shows it.
#pragma once

#include <array>
#include <cstdint>

namespace tarmelon {

enum class ColourDepth { Mono, Eight, Sixteen, Direct };

// NO_COLOR (non-empty) wins; then COLORTERM truecolor or 24bit; then the terminfo count.
ColourDepth ChooseColourDepth(int terminfoColours, const char* colorterm, const char* noColor);

// The VGA palette, by CGA colour number, as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> kVgaRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// CGA numbers have red in bit 2 and blue in bit 0; ANSI the other way round. Its own inverse.
constexpr int AnsiFromCga(int colour) {
  return (colour & 0b1010) | ((colour & 1) << 2) | ((colour & 4) >> 2);
}

struct CellStyle {
  int fg = -1;  // CGA colour number; -1 is the terminal's default
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  bool invisible = false;  // drawn as a blank
  bool operator==(const CellStyle&) const = default;
};

// The style of `attribute`. `monoPage` (BIOS mode 7) or a Mono depth renders it as a
// monochrome adapter would; on eight colours a bright foreground becomes bold.
CellStyle StyleFor(std::uint8_t attribute, ColourDepth depth, bool monoPage);

}  // namespace tarmelon
