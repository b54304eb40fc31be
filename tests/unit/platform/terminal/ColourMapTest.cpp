/*
 * Checks the path from a text-mode attribute byte to the escape sequence that draws it.
 * ChooseColourDepth settles how many colours the terminal gets, StyleFor turns an attribute into a
 * CellStyle for that depth, and AppendSgr writes the style out. The same depth has to go to both
 * StyleFor and AppendSgr, because bright colours are held differently at eight colours.
 */
#include <gtest/gtest.h>

#include "ColourMap.h"
#include "TerminalSgr.h"

namespace tarmelon {
namespace {

TEST(ColourDepthTest, ChosenFromNoColorColortermAndTerminfo) {
  struct Case {
    int colours;
    const char* colorterm;
    const char* noColor;
    ColourDepth expected;
  } cases[] = {
      {256, nullptr, nullptr, ColourDepth::Sixteen},
      {16, nullptr, nullptr, ColourDepth::Sixteen},
      {8, nullptr, nullptr, ColourDepth::Eight},
      {2, nullptr, nullptr, ColourDepth::Mono},
      {-1, nullptr, nullptr, ColourDepth::Mono},
      {8, "truecolor", nullptr, ColourDepth::Direct},
      {256, "24bit", nullptr, ColourDepth::Direct},
      {256, "yes", nullptr, ColourDepth::Sixteen},
      {256, "truecolor", "1", ColourDepth::Mono},
      {256, nullptr, "", ColourDepth::Sixteen},  // empty NO_COLOR does not count
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColourDepth(c.colours, c.colorterm, c.noColor), c.expected)
        << c.colours << " " << (c.colorterm ? c.colorterm : "-") << " "
        << (c.noColor ? c.noColor : "-");
  }
}

TEST(ColourMapTest, CgaSwapsRedAndBlueAgainstAnsi) {
  // The two orders differ by exchanging bit 0 and bit 2: 1 (001) becomes 4 (100), and 3 (011)
  // becomes 6 (110). Bit 3, the brightness, stays, so 9 becomes 12.
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int cga = 0; cga < 16; ++cga) {
    EXPECT_EQ(AnsiFromCga(cga), ansi[cga]) << cga;
    // Exchanging two bits twice restores the number, so the one function converts in both
    // directions.
    EXPECT_EQ(AnsiFromCga(AnsiFromCga(cga)), cga);
  }
}

TEST(ColourMapTest, ColourAttributes) {
  // The low four bits are the foreground and the next three the background, so 0x4E gives 14 on 4.
  // The style keeps CGA numbers; the ANSI order appears only in the escape sequence.
  const CellStyle yellowOnRed = StyleFor(0x4E, ColourDepth::Sixteen, false);
  EXPECT_EQ(yellowOnRed.fg, 14);
  EXPECT_EQ(yellowOnRed.bg, 4);
  EXPECT_FALSE(yellowOnRed.bold);
  EXPECT_FALSE(yellowOnRed.blink);

  // The top bit blinks; the background keeps its low three bits.
  const CellStyle blinking = StyleFor(0x9F, ColourDepth::Direct, false);
  EXPECT_TRUE(blinking.blink);
  EXPECT_EQ(blinking.bg, 1);
  EXPECT_EQ(blinking.fg, 15);

  // Eight colours: a bright foreground is bold on its base colour.
  const CellStyle bright = StyleFor(0x1E, ColourDepth::Eight, false);
  // The foreground nibble is 14, which is 8 + 6: the 8 turns into bold and the 6 stays as the
  // colour.
  EXPECT_EQ(bright.fg, 6);
  EXPECT_TRUE(bright.bold);
  EXPECT_FALSE(StyleFor(0x17, ColourDepth::Eight, false).bold);
}

TEST(ColourMapTest, MonochromeAdapterRendering) {
  // Without the blink and bright bits (attribute & 0x77), 0x70 is reverse, 0x00 invisible and 0x01
  // underlined; other values, such as 0x11, are plain. Invisible wins over the two remaining bits:
  // 0x88 neither blinks nor is bold.
  struct Case {
    std::uint8_t attribute;
    bool reverse, invisible, underline, bold, blink;
  } cases[] = {
      {0x70, true, false, false, false, false},  {0xF0, true, false, false, false, true},
      {0x00, false, true, false, false, false},  {0x88, false, true, false, false, false},
      {0x01, false, false, true, false, false},  {0x09, false, false, true, true, false},
      {0x07, false, false, false, false, false}, {0x0F, false, false, false, true, false},
      {0x87, false, false, false, false, true},  {0x4E, false, false, false, true, false},
      {0x17, false, false, false, false, false}, {0x11, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    for (ColourDepth depth : {ColourDepth::Mono, ColourDepth::Direct}) {
      // A monochrome page looks the same on any terminal.
      const bool monoPage = depth != ColourDepth::Mono;
      const CellStyle s = StyleFor(c.attribute, depth, monoPage);
      SCOPED_TRACE(testing::Message() << std::hex << int{c.attribute});
      // A colour of -1 stands for the terminal's own default, which AppendSgr selects with 39 and
      // 49.
      EXPECT_EQ(s.fg, -1);
      EXPECT_EQ(s.bg, -1);
      EXPECT_EQ(s.reverse, c.reverse);
      EXPECT_EQ(s.invisible, c.invisible);
      EXPECT_EQ(s.underline, c.underline);
      EXPECT_EQ(s.bold, c.bold);
      EXPECT_EQ(s.blink, c.blink);
    }
  }
}

// A null from means that the terminal's current style is unknown, so the sequence opens with a
// reset (0) and states the whole style.
std::string Sgr(const CellStyle* from, const CellStyle& to, ColourDepth depth) {
  std::string out;
  AppendSgr(from, to, depth, out);
  return out;
}

TEST(TerminalSgrTest, ColoursInEachDepth) {
  const CellStyle s = StyleFor(0x1C, ColourDepth::Direct, false);  // light red on blue
  EXPECT_EQ(Sgr(nullptr, s, ColourDepth::Direct), "\x1b[0;38;2;255;85;85;48;2;0;0;170m");
  // Light red is CGA 12, ANSI 9, sent as 90 + 1 = 91; blue is CGA 1, ANSI 4, sent as 44. With
  // eight colours the same foreground is bold (1) and 31.
  EXPECT_EQ(Sgr(nullptr, StyleFor(0x1C, ColourDepth::Sixteen, false), ColourDepth::Sixteen),
            "\x1b[0;91;44m");
  EXPECT_EQ(Sgr(nullptr, StyleFor(0x1C, ColourDepth::Eight, false), ColourDepth::Eight),
            "\x1b[0;1;31;44m");
  EXPECT_EQ(Sgr(nullptr, StyleFor(0x86, ColourDepth::Sixteen, false), ColourDepth::Sixteen),
            "\x1b[0;5;33;40m");
}

TEST(TerminalSgrTest, OnlyChangesGoOut) {
  const CellStyle a = StyleFor(0x1E, ColourDepth::Sixteen, false);
  const CellStyle b = StyleFor(0x1F, ColourDepth::Sixteen, false);
  // Differs from b in the top bit alone, so going from b to c sends only the blink code. Going
  // from c to a needs 25 to stop the blinking and 93 for the new foreground.
  const CellStyle c = StyleFor(0x9F, ColourDepth::Sixteen, false);
  EXPECT_EQ(Sgr(&a, a, ColourDepth::Sixteen), "");
  EXPECT_EQ(Sgr(&a, b, ColourDepth::Sixteen), "\x1b[97m");
  EXPECT_EQ(Sgr(&b, c, ColourDepth::Sixteen), "\x1b[5m");
  EXPECT_EQ(Sgr(&c, a, ColourDepth::Sixteen), "\x1b[25;93m");
  CellStyle reversed = a;
  reversed.reverse = true;
  EXPECT_EQ(Sgr(&a, reversed, ColourDepth::Sixteen), "\x1b[7m");
  EXPECT_EQ(Sgr(&reversed, CellStyle{}, ColourDepth::Sixteen), "\x1b[27;39;49m");
}

}  // namespace
}  // namespace tarmelon
