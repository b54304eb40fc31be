/*
 * Checks the tables that give, for each code page 437 byte, what is sent to the terminal.
 * Utf8Glyphs uses the Unicode characters and asks a width function about them; FallbackGlyphs uses
 * the terminal's line set where it can and plain ASCII elsewhere.
 */
#include <gtest/gtest.h>

#include "Cp437.h"
#include "TerminalGlyphs.h"

namespace tarmelon {
namespace {

TEST(TerminalGlyphsTest, Utf8SendsTheIbmGlyphs) {
  const GlyphSet set = Utf8Glyphs([](char32_t) { return 1; });
  // Starts at 1 because byte 0 is drawn as a space, checked separately below.
  for (int b = 1; b < 256; ++b) {
    std::string expected;
    AppendUtf8(expected, kCp437Glyphs[static_cast<std::size_t>(b)]);
    EXPECT_EQ(set[static_cast<std::size_t>(b)].Text(), expected) << b;
    EXPECT_FALSE(set[static_cast<std::size_t>(b)].lineSet);
  }
  EXPECT_EQ(set[0].Text(), " ");
  EXPECT_EQ(set[0xB0].Text(), "\u2591");
  EXPECT_EQ(set[1].Text(), "\u263A");
  EXPECT_EQ(set[127].Text(), "\u2302");
}

TEST(TerminalGlyphsTest, GlyphsNotOneCellWideBecomeAscii) {
  const GlyphSet set = Utf8Glyphs([](char32_t cp) { return cp == U'\u263A' ? 2 : 1; });
  EXPECT_EQ(set[1].Text(), "o");
  EXPECT_EQ(set[2].Text(), "\u263B");
}

TEST(TerminalGlyphsTest, OutsideUtf8LinesFromTheLineSetAndTheRestAscii) {
  // Each pair is a VT100 line character and the byte to send for it. With no pair for tees or
  // crosses, 0xC3 and 0xC5 fall back to a plus sign.
  const GlyphSet set = FallbackGlyphs("qqxxllkkmmjjaa");  // no tees, no crosses
  struct Case {
    std::uint8_t b;
    char sent;
    bool lineSet;
  } cases[] = {
      {0xC4, 'q', true},  {0xCD, 'q', true},  {0xB3, 'x', true},  {0xBA, 'x', true},
      {0xDA, 'l', true},  {0xC9, 'l', true},  {0xBC, 'j', true},  {0xB0, 'a', true},
      {0xC5, '+', false}, {0xC3, '+', false}, {0xA4, 'n', false}, {0xA0, 'a', false},
      {0xA8, '?', false}, {0x82, 'e', false}, {'A', 'A', false},  {0, ' ', false},
      {0xDB, '#', false}, {0xFF, ' ', false}, {0x10, '>', false}, {127, '^', false},
  };
  for (const Case& c : cases) {
    const Glyph& g = set[c.b];
    EXPECT_EQ(g.Text(), std::string(1, c.sent)) << int{c.b};
    EXPECT_EQ(g.lineSet, c.lineSet) << int{c.b};
  }
  // A terminal that draws a VT100 line character with another byte gets that byte.
  EXPECT_EQ(FallbackGlyphs("q\xC4")[0xC4].Text(), "\xC4");
  // Every byte sends one printable character.
  for (const Glyph& g : FallbackGlyphs("")) {
    ASSERT_EQ(g.length, 1);
    EXPECT_GE(g.bytes[0], ' ');
    EXPECT_LT(g.bytes[0], 127);
  }
}

}  // namespace
}  // namespace tarmelon
