/*
 * Builds the table that gives, for each of the 256 byte values of the text page, what to send to
 * the terminal. Utf8Glyphs serves a terminal that takes UTF-8 and FallbackGlyphs one that has at
 * best a line-drawing set. Both fall back to the same ASCII look-alikes, so no byte is left
 * without a glyph.
 */
#include "TerminalGlyphs.h"

#include "Cp437.h"

namespace tarmelon {
namespace {

// ASCII look-alikes of bytes 0..31, then of 128..255; 127 is a house, drawn as '^'.
constexpr std::string_view kLowAscii = " oo*****#oomfdd*><|!PS_|^v><L-^v";
constexpr std::string_view kHighAscii =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "###|++++++|+++++"
    "++++-+++++++++=+"
    "+++++++++++#####"
    "aBGpSsutFOOd8fen"
    "=+><()/~o..vn2# ";
// AsciiLookAlike indexes both tables without a check, so their lengths must match the byte ranges
// exactly.
static_assert(kLowAscii.size() == 32 && kHighAscii.size() == 128);

// VT100 line-set characters by byte: boxes, blocks, arrows and a few symbols.
constexpr char LineSetKey(int b) {
  switch (b) {
    case 0xB3: case 0xBA: return 'x';
    case 0xB4: case 0xB5: case 0xB6: case 0xB9: return 'u';
    case 0xB7: case 0xB8: case 0xBB: case 0xBF: return 'k';
    case 0xBC: case 0xBD: case 0xBE: case 0xD9: return 'j';
    case 0xC0: case 0xC8: case 0xD3: case 0xD4: return 'm';
    case 0xC1: case 0xCA: case 0xCF: case 0xD0: return 'v';
    case 0xC2: case 0xCB: case 0xD1: case 0xD2: return 'w';
    case 0xC3: case 0xC6: case 0xC7: case 0xCC: return 't';
    case 0xC4: case 0xCD: return 'q';
    case 0xC5: case 0xCE: case 0xD7: case 0xD8: return 'n';
    case 0xC9: case 0xD5: case 0xD6: case 0xDA: return 'l';
    case 0xB0: case 0xB1: case 0xB2: return 'a';
    case 0xDB: return '0';
    case 0xF8: return 'f';
    case 0xF1: return 'g';
    case 0xF9: case 0xFA: return '~';
    case 0xF3: return 'y';
    case 0xF2: return 'z';
    case 0xE3: return '{';
    case 0x9C: return '}';
    case 0x04: return '`';
    case 0x1E: case 0x18: return '-';
    case 0x1F: case 0x19: return '.';
    case 0x10: case 0x1A: return '+';
    case 0x11: case 0x1B: return ',';
    default: return '\0';
  }
}

Glyph Single(char c, bool lineSet = false) {
  Glyph g;
  g.bytes[0] = c;
  g.length = 1;
  g.lineSet = lineSet;
  return g;
}

char AsciiLookAlike(int b) {
  if (b < 32) return kLowAscii[static_cast<std::size_t>(b)];
  if (b == 127) return '^';
  if (b < 127) return static_cast<char>(b);
  // For example 0xC4, a horizontal line, is entry 68 and gives '-'.
  return kHighAscii[static_cast<std::size_t>(b - 128)];
}

}  // namespace

GlyphSet Utf8Glyphs(const std::function<int(char32_t)>& width) {
  GlyphSet set;
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = kCp437Glyphs[static_cast<std::size_t>(b)];
    Glyph& g = set[static_cast<std::size_t>(b)];
    if (cp < 0x80) {
      g = Single(static_cast<char>(cp));
    } else if (width(cp) != 1) {
      g = Single(AsciiLookAlike(b));
    } else {
      std::string s;
      AppendUtf8(s, cp);
      // The length counts bytes, not columns: U+2500 takes three bytes and one column.
      g.length = static_cast<std::uint8_t>(s.size());
      for (std::size_t i = 0; i < s.size(); ++i) g.bytes[i] = s[i];
    }
  }
  return set;
}

GlyphSet FallbackGlyphs(std::string_view acsc) {
  std::array<char, 128> drawn{};
  // acsc is a run of pairs, the VT100 key and then the character this terminal draws it with. The
  // bound skips an odd last character, and of a repeated key the last pair wins.
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    const auto key = static_cast<unsigned char>(acsc[i]);
    if (key < 128) drawn[key] = acsc[i + 1];
  }
  GlyphSet set;
  for (int b = 0; b < 256; ++b) {
    const char key = LineSetKey(b);
    // With "qq" in acsc, byte 0xC4 has the key 'q' and becomes 'q' in the line set. Without that
    // pair the entry is still '\0' and the byte becomes a plain '-'.
    const char viaLineSet = key != '\0' ? drawn[static_cast<std::size_t>(key)] : '\0';
    set[static_cast<std::size_t>(b)] =
        viaLineSet != '\0' ? Single(viaLineSet, true) : Single(AsciiLookAlike(b));
  }
  return set;
}

}  // namespace tarmelon
