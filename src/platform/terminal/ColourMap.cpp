/*
 * Chooses a colour depth and decodes attribute bytes for it: foreground in the low bits,
 * background in bits 4 to 6, blink in bit 7. StyleFor leaves monochrome to MonoStyle, which sets
 * no colour numbers and tells cells apart by bold, underline and reverse.
 */
#include "ColourMap.h"

#include <string_view>

namespace tarmelon {

ColourDepth ChooseColourDepth(int terminfoColours, const char* colorterm, const char* noColor) {
  if (noColor != nullptr && *noColor != '\0') return ColourDepth::Mono;
  if (colorterm != nullptr) {
    const std::string_view ct(colorterm);
    if (ct == "truecolor" || ct == "24bit") return ColourDepth::Direct;
  }
  if (terminfoColours >= 16) return ColourDepth::Sixteen;
  if (terminfoColours >= 8) return ColourDepth::Eight;
  return ColourDepth::Mono;
}

namespace {

CellStyle MonoStyle(std::uint8_t attribute) {
  const int fg = attribute & 7;
  const int bg = (attribute >> 4) & 7;
  CellStyle s;
  s.blink = (attribute & 0x80) != 0;
  if (fg == 0 && bg == 0) {
    // Black on black shows nothing at all, blinking or not.
    s.blink = false;
    s.invisible = true;
    return s;
  }
  s.bold = (attribute & 0x08) != 0;
  // So 0x70 is reversed, 0x09 is bold and underlined, and 0x17 comes out plain.
  if (fg == 0 && bg == 7) {
    s.reverse = true;
  } else if (fg == 1 && bg == 0) {
    s.underline = true;
  }
  return s;
}

}  // namespace

CellStyle StyleFor(std::uint8_t attribute, ColourDepth depth, bool monoPage) {
  if (monoPage || depth == ColourDepth::Mono) return MonoStyle(attribute);
  CellStyle s;
  s.fg = attribute & 0x0F;
  s.bg = (attribute >> 4) & 0x07;
  s.blink = (attribute & 0x80) != 0;
  // Attribute 0x1E, for instance: foreground 14 becomes 6 with bold.
  if (depth == ColourDepth::Eight && s.fg >= 8) {
    s.fg -= 8;
    s.bold = true;
  }
  return s;
}

}  // namespace tarmelon
