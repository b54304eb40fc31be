/*
 * Checks the conversion between Unicode text and code page 437 in both directions: literals
 * converted by the compiler, single glyphs, every byte but 0, and input that has no equivalent.
 */
#include <gtest/gtest.h>

#include "Cp437.h"

namespace tarmelon {
namespace {

TEST(Cp437, LiteralsEncodeAtCompileTime) {
  constexpr auto text = "¿Intentar De Nuevo? "_cp;
  // The count is of converted bytes: the opening mark takes two bytes in UTF-8 but one here.
  static_assert(text.size() == 20);
  // Plain char may be signed, and 168 would then compare as -88.
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 168);
  constexpr auto accents = "ñáéíóúÑ"_cp;
  const std::string expected = {'\xA4', '\xA0', '\x82', '\xA1', '\xA2', '\xA3', '\xA5'};
  EXPECT_EQ(std::string(accents), expected);
}

TEST(Cp437, HelpLineGlyphs) {
  struct Case {
    char32_t glyph;
    int byte;
  };
  for (const Case& c : {Case{U'Σ', 228},
                        {U'ƒ', 159},
                        {U'δ', 235},
                        {U'∞', 236},
                        {U'√', 251},
                        {U'π', 227},
                        {U'░', 176},
                        {U'█', 219},
                        {U'═', 205},
                        {U'⌂', 127}}) {
    EXPECT_EQ(Cp437FromUnicode(c.glyph), c.byte);
    EXPECT_EQ(kCp437Glyphs[static_cast<std::size_t>(c.byte)], c.glyph);
  }
}

TEST(Cp437, RoundTripsEveryByteAsGlyphs) {
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string utf8 = Cp437ToUtf8(one, true);
    EXPECT_EQ(Utf8ToCp437(utf8), one) << b;
  }
}

TEST(Cp437, UnknownAndMalformedBecomeMissing) {
  // The euro sign is valid but not in the code page, and its three bytes give one "?"; a lead byte
  // without its continuation also gives one.
  EXPECT_EQ(Utf8ToCp437("a€b"), "a?b");
  EXPECT_EQ(Utf8ToCp437("a\xC3"), "a?");
  EXPECT_EQ(Utf8ToCp437("\xFF"), "?");
}

}  // namespace
}  // namespace tarmelon
