/*
 * Checks the helpers that turn raw values into panel text: upper-casing, padding, whole numbers,
 * times, dates and file sizes. PadText alters the string it is given, while the others return a
 * new text. Nothing is shared between the tests, so they can run in any order; the longer ones
 * walk a table of inputs and expected results.
 */
#include <gtest/gtest.h>

#include "Cp437.h"
#include "FileTexts.h"
#include "PanelFormats.h"

namespace tarmelon {
namespace {

TEST(UpperTextTest, OnlyAsciiLettersChange) {
  EXPECT_EQ(UpperText("ñandú"_cp), "ñANDú"_cp);
  EXPECT_EQ(UpperText("c:\\dos\\a-b_1.txt"), "C:\\DOS\\A-B_1.TXT");
  EXPECT_EQ(UpperText(std::string(300, 'a')), std::string(255, 'A'));
}

// Mode 1 fills or cuts behind, mode 2 in front, mode 3 at both ends. Growing "ab" to 5 in mode 3
// goes "*ab", "*ab*", "**ab*".
TEST(PadTextTest, ModesGrowAndCut) {
  const struct {
    std::string text;
    int length, mode;
    std::string expected;
  } cases[] = {
      {"ab", 5, 1, "ab***"},
      {"abcdef", 3, 1, "abc"},
      {"", 0, 1, ""},
      {"ab", 5, 2, "***ab"},
      {"abcdef", 3, 2, "def"},
      // centre: in front while the length is even, behind while it is odd
      {"ab", 5, 3, "**ab*"},
      {"abcdef", 3, 3, "bcd"},
      {"", 3, 3, "***"},
      // refused: length out of range, unknown mode
      {"ab", -1, 1, "ab"},
      {"ab", 256, 1, "ab"},
      {"ab", 5, 0, "ab"},
      {"ab", 5, 4, "ab"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    PadText(text, '*', c.length, c.mode);
    EXPECT_EQ(text, c.expected) << c.text << " " << c.length << " mode " << c.mode;
  }
}

TEST(IntToTextTest, SignAndAlignment) {
  EXPECT_EQ(IntToText(0, 0), "0");
  EXPECT_EQ(IntToText(-42, 5), "  -42");
  EXPECT_EQ(IntToText(100, 2), "100");  // never cut
  EXPECT_EQ(IntToText(7, -3), "7");
  EXPECT_EQ(IntToText(5368709120, 0), "5368709120");  // no 16-bit wrap
}

TEST(PanelFormatsTest, TimeAndDateWithoutLeadingZeros) {
  // The fourth value, the hundredths, is dropped without rounding, and a blank fills a one-digit
  // hour up to eight columns.
  EXPECT_EQ(PanelTime({9, 5, 7, 0}), "9:05.07 ");
  EXPECT_EQ(PanelTime({23, 59, 10, 99}), "23:59.10");
  EXPECT_EQ(PanelTime({0, 0, 0, 0}), "0:00.00 ");
  EXPECT_EQ(PanelDate({2001, 3, 7, 3}), "7/3/2001  ");
  EXPECT_EQ(PanelDate({2026, 12, 31, 4}), "31/12/2026");
}

TEST(PanelFormatsTest, NumbersStayInsideTheirTenColumns) {
  // The unit's letter takes a column too: 1 << 50 would be 1073741824M, eleven columns, so it
  // moves on to G.
  const struct {
    std::int64_t value;
    std::string shown;
  } cases[] = {
      {0, "         0"},
      {-1, "        -1"},
      {9999999999, "9999999999"},
      {10000000000, "  9765625K"},   // 11 digits: kilobytes
      {500107862016, "488386584K"},  // a 500 GB disk
      {1LL << 50, "  1048576G"},
      {INT64_MAX, "  8388607T"},
  };
  for (const auto& c : cases) EXPECT_EQ(PanelNumber(c.value), c.shown) << c.value;
}

}  // namespace
}  // namespace tarmelon
