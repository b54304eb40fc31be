/*
 * Builds the 256-entry tables that say what is sent for each byte value. Utf8Glyphs encodes the
 * byte's code point when it fills one cell, while FallbackGlyphs goes through the terminal's own
 * line set. Both fall back on AsciiLookAlike, so no entry is left empty.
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
// AsciiLookAlike indexes both tables without a bounds check, so their lengths must match the byte
// ranges exactly.
static_assert(kLowAscii.size() == 32 && kHighAscii.size() == 128);

// VT100 line-set characters and the bytes they draw: boxes (double lines as single ones),
// blocks, arrows and a few symbols.
struct LineSetGroup {
  char key;
  std::string_view bytes;
};
constexpr LineSetGroup kLineSet[] = {
    {'x', "\xB3\xBA"},
    {'u', "\xB4\xB5\xB6\xB9"},
    {'k', "\xB7\xB8\xBB\xBF"},
    {'j', "\xBC\xBD\xBE\xD9"},
    {'m', "\xC0\xC8\xD3\xD4"},
    {'v', "\xC1\xCA\xCF\xD0"},
    {'w', "\xC2\xCB\xD1\xD2"},
    {'t', "\xC3\xC6\xC7\xCC"},
    {'q', "\xC4\xCD"},
    {'n', "\xC5\xCE\xD7\xD8"},
    {'l', "\xC9\xD5\xD6\xDA"},
    {'a', "\xB0\xB1\xB2"},
    {'0', "\xDB"},
    {'f', "\xF8"},
    {'g', "\xF1"},
    {'~', "\xF9\xFA"},
    {'y', "\xF3"},
    {'z', "\xF2"},
    {'{', "\xE3"},
    {'}', "\x9C"},
    {'`', "\x04"},
    {'-', "\x1E\x18"},
    {'.', "\x1F\x19"},
    {'+', "\x10\x1A"},
    {',', "\x11\x1B"},
};

// Byte 0 matches no group, so '\0' can stand for "not in the line set".
char LineSetKey(int b) {
  for (const LineSetGroup& g : kLineSet) {
    if (g.bytes.find(static_cast<char>(b)) != std::string_view::npos) return g.key;
  }
  return '\0';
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
  return kHighAscii[static_cast<std::size_t>(b - 128)];
}

}  // namespace

GlyphSet Utf8Glyphs(const std::function<int(char32_t)>& width) {
  GlyphSet set;
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = kCp437Glyphs[static_cast<std::size_t>(b)];
    Glyph& g = set[static_cast<std::size_t>(b)];
    // ASCII code points skip the width test and go out as one byte.
    if (cp < 0x80) {
      g = Single(static_cast<char>(cp));
    } else if (width(cp) != 1) {
      g = Single(AsciiLookAlike(b));
    } else {
      std::string s;
      AppendUtf8(s, cp);
      g.length = static_cast<std::uint8_t>(s.size());
      for (std::size_t i = 0; i < s.size(); ++i) g.bytes[i] = s[i];
    }
  }
  return set;
}

GlyphSet FallbackGlyphs(std::string_view acsc) {
  std::array<char, 128> drawn{};
  // Pairs are read two at a time and an odd last character is ignored; when a key comes twice, the
  // later pair wins.
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    const auto key = static_cast<unsigned char>(acsc[i]);
    if (key < 128) drawn[key] = acsc[i + 1];
  }
  GlyphSet set;
  for (int b = 0; b < 256; ++b) {
    const char key = LineSetKey(b);
    // Byte 0xC4 has key 'q': if acsc pairs 'q' with a character, that one is sent with lineSet on.
    // If not, index 196 - 128 = 68 of kHighAscii gives '-'.
    const char viaLineSet = key != '\0' ? drawn[static_cast<std::size_t>(key)] : '\0';
    set[static_cast<std::size_t>(b)] =
        viaLineSet != '\0' ? Single(viaLineSet, true) : Single(AsciiLookAlike(b));
  }
  return set;
}

}  // namespace tarmelon
