// Numbers as the module shows them and as the user types them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NumberInput.h"
#include "NumberText.h"

namespace tarmelon::statistics {
namespace {

// Without a digit count, NumberText rounds to 15 significant digits and drops trailing zeros. That
// is why 0.1 + 0.2 shows as 0,3 and 0.9750021048517795, rounded to ...780, ends in 78. The rows
// also pin where the notation changes: a 15-digit integer stays plain but 1e15 does not, and 1e-5
// is fixed while 1.5e-6 is scientific. Negative zero loses its sign.
TEST(NumberTextTest, CommaFixedOrScientific) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{0.24609375, "0,24609375"},
                        {2432902008176640000.0, "2,43290200817664E+18"},
                        {0.1 + 0.2, "0,3"},
                        {-3.5, "-3,5"},
                        {100, "100"},
                        {-0.0, "0"},
                        {1e-5, "0,00001"},
                        {1.5e-6, "1,5E-6"},
                        {123456789012345.0, "123456789012345"},
                        {1e15, "1E+15"},
                        {0.9750021048517795, "0,97500210485178"},
                        {2.0 / 3, "0,666666666666667"}}) {
    EXPECT_EQ(NumberText(c.value), c.text) << c.value;
  }
}

TEST(NumberTextTest, IntegerDigitsRoundedAwayAreNotShownAsZeros) {
  struct Case {
    double value;
    // Significant digits, not decimals: 0.000123456 to 2 gives 0,00012, since leading zeros do not
    // count.
    int digits;
    const char* text;
  };
  // Fixed notation is kept as long as no nonzero integer digit is lost. 1234.5678 fits in 4 digits
  // as 1235, but in 3 it would read 1230, so it becomes 1,23E+3. 25000 to 2 digits loses only true
  // zeros and stays plain. 999999.9 to 6 carries into a seventh integer digit, hence 1E+6.
  for (const Case& c : {Case{1e15 / 3, 6, "3,33333E+14"},
                        {1234.5678, 3, "1,23E+3"},
                        {-987654.5, 4, "-9,877E+5"},
                        {999999.9, 6, "1E+6"},
                        {1e14, 6, "100000000000000"},  // exactly what it says
                        {25000, 2, "25000"},
                        {1234.5678, 4, "1235"},
                        {0.000123456, 2, "0,00012"}}) {
    EXPECT_EQ(NumberText(c.value, c.digits), c.text) << c.value << " to " << c.digits;
  }
}

// Compared with exact equality, so a displayed text, comma and E+ exponent included, must come
// back as the very double its literal denotes.
TEST(NumberTextTest, TextsReadBack) {
  EXPECT_EQ(TextValue("0,3"), 0.3);
  EXPECT_EQ(TextValue("-3,33E+14"), -3.33e14);
  EXPECT_EQ(TextValue("100"), 100);
}

// ValueText writes as many digits as the double needs to be read back unchanged, where NumberText
// would cut 0.30000000000000004 to 0,3. Both directions are checked: the text itself, and that
// ParseNumber returns the identical double from it.
TEST(NumberTextTest, ValuesComeBackAsTyped) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{0.1, "0,1"},
                        {0.30000000000000004, "0,30000000000000004"},
                        {1e100, "1E+100"},
                        {-2.5e-7, "-2,5E-7"},
                        {1234567.125, "1234567,125"}}) {
    EXPECT_EQ(ValueText(c.value), c.text);
    const ParsedNumber back = ParseNumber(c.text);
    EXPECT_EQ(back.error, InputError::kNone) << c.text;
    EXPECT_EQ(back.value, c.value) << c.text;
  }
}

TEST(NumberTextTest, ProbabilitiesFromTheirLogarithms) {
  EXPECT_EQ(LogProbabilityText(std::log(0.25)), "0,25");
  EXPECT_EQ(LogProbabilityText(0), "1");
  EXPECT_EQ(LogProbabilityText(-std::numeric_limits<double>::infinity()), "0");
  // 2^-2000 = 8.7098098162172167e-603 (mpmath), far below the smallest double.
  EXPECT_EQ(LogProbabilityText(-2000 * std::log(2.0)), "8,70980981622E-603");
  // The logarithm is about -921, and its rounding error becomes a relative error of the
  // probability. Cutting the digits to what the logarithm carries keeps that error from showing as
  // stray decimals after the 1.
  EXPECT_EQ(LogProbabilityText(-400 * std::log(10.0)), "1E-400");
  // e^-1000000000 = 1.2495342719210...e-434294482 (mpmath); a logarithm that large carries
  // six digits.
  EXPECT_EQ(LogProbabilityText(-1e9), "1,24953E-434294482");
  // Decimal exponents beyond 32 bits: e^-2e10 = 8.6092128845...e-8685889639 (mpmath).
  EXPECT_EQ(LogProbabilityText(-2e10), "8,6092E-8685889639");
  // Past 10^-9.2E18 (and long before) the logarithm holds no digit of the mantissa: the power
  // of ten itself, -5E199 / log(10) = -2,1714724095162591E+199.
  EXPECT_EQ(LogProbabilityText(-5e199), "10^-2,17147240951626E+199");
  // The largest finite logarithm still prints as a power of ten; only minus infinity reads as 0.
  EXPECT_EQ(LogProbabilityText(-std::numeric_limits<double>::max()), "10^-7,80728208626062E+307");
}

TEST(NumberTextTest, DistributionFiguresKeepTheDigitsTheyPromise) {
  // 14 digits near 1, 12 for a tail of 1E-200, 11 with 2 million gl.
  EXPECT_EQ(TailText(std::log(0.123456789012345678)), "0,12345678901235");
  // The logarithm is near -460, where neighbouring doubles lie about 6E-14 apart. That spacing is
  // the relative uncertainty of the probability, so 12 digits are shown instead of 14.
  EXPECT_EQ(TailText(std::log(1.23456789012345678e-200)), "1,23456789012E-200");
  EXPECT_EQ(TailText(std::log(0.123456789012345678), 2e6), "0,12345678901");
  // Fourteen digits of a value near 1 end at the 13th decimal. With the third argument 1, the last
  // call stops at that same decimal, so 1,2345...E-10 keeps only four digits.
  EXPECT_EQ(QuantileText(1.23456789012345678, std::log(0.025)), "1,2345678901235");
  // mu + sigma z near 0: the digits of sigma z, not of the sum.
  EXPECT_EQ(QuantileText(1.23456789012345678e-10, std::log(0.025), 1), "1,235E-10");
}

// Spaces and tabs are dropped at both ends but rejected inside, and one comma or point is allowed,
// with digits needed on at least one side. Words and hexadecimal forms that strtod would take,
// such as inf, nan and 0x10, are not numbers here. Blank text has its own error, apart from
// malformed text, and a well-formed number too large for a double is out of range.
TEST(NumberInputTest, CommaOrPointAndTheErrors) {
  struct Case {
    const char* text;
    InputError error;
    double value;
  };
  for (const Case& c : {Case{"3,5", InputError::kNone, 3.5},
                        {"3.5", InputError::kNone, 3.5},
                        {"  -0,25 ", InputError::kNone, -0.25},
                        {"\t4,5 \t", InputError::kNone, 4.5},
                        {" \t ", InputError::kEmpty, 0},
                        {",5", InputError::kNone, 0.5},
                        {"7.", InputError::kNone, 7},
                        {"+2", InputError::kNone, 2},
                        {"1,5E-3", InputError::kNone, 0.0015},
                        {"2e+2", InputError::kNone, 200},
                        {"", InputError::kEmpty, 0},
                        {"    ", InputError::kEmpty, 0},
                        {"abc", InputError::kNotNumber, 0},
                        {"1,000,000", InputError::kNotNumber, 0},
                        {"1.5.2", InputError::kNotNumber, 0},
                        {"3 4", InputError::kNotNumber, 0},
                        {"-", InputError::kNotNumber, 0},
                        {",", InputError::kNotNumber, 0},
                        {"1e", InputError::kNotNumber, 0},
                        {"e5", InputError::kNotNumber, 0},
                        {"inf", InputError::kNotNumber, 0},
                        {"nan", InputError::kNotNumber, 0},
                        {"0x10", InputError::kNotNumber, 0},
                        {"--1", InputError::kNotNumber, 0},
                        {"1e400", InputError::kOutOfRange, 0},
                        {"-1e400", InputError::kOutOfRange, 0}}) {
    const ParsedNumber parsed = ParseNumber(c.text);
    EXPECT_EQ(parsed.error, c.error) << '"' << c.text << '"';
    // For the failing rows the 0 in the table is only a filler; the value returned along with an
    // error is left unchecked.
    if (c.error == InputError::kNone) {
      EXPECT_EQ(parsed.value, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace tarmelon::statistics
