// The counting entries' exact integers, against values computed with Python's integers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Counting.h"
#include "NumberText.h"

namespace tarmelon::statistics {
namespace {

// Checks factorials, arrangements, combinations, powers and their scientific notation as exact
// integers of up to 90000 digits. Results are BigNatural values, compared mostly through their
// decimal text, since no built-in integer or double could hold them. Very long results are pinned
// by their length, their leading digits and their last digits, and others by identities between
// two functions.
TEST(CountingTest, SmallValuesAsPublished) {
  struct Case {
    BigNatural value;
    const char* digits;
  };
  // The zero cases fix the conventions: an empty product is 1, so 0!, no items arranged and a
  // power with exponent 0 all give 1, while 0 to the power 3 is 0.
  for (const Case& c : {Case{Factorial(0), "1"},
                        {Factorial(1), "1"},
                        {Factorial(20), "2432902008176640000"},
                        {Factorial(100),
                         "93326215443944152681699238856266700490715968264381621468592963895217599"
                         "99322991560894146397615651828625369792082722375825118521091686400000000"
                         "0000000000000000"},
                        {Arrangements(10, 3), "720"},
                        {Arrangements(7, 0), "1"},
                        {Arrangements(0, 0), "1"},
                        {Combinations(52, 5), "2598960"},
                        {Combinations(0, 0), "1"},
                        {Combinations(9, 9), "1"},
                        {Combinations(9, 0), "1"},
                        {Combinations(100, 50), "100891344545564193334812497256"},
                        {Power(2, 10), "1024"},
                        {Power(1000000000, 2), "1000000000000000000"},
                        {Power(7, 0), "1"},
                        {Power(0, 3), "0"}}) {
    EXPECT_EQ(c.value.Decimal(), c.digits);
  }
  EXPECT_EQ(Power(2, 1000).Decimal(),
            "107150860718626732094842504906000181056140481170553360744375038837035105112493612249"
            "319837881569585812759467291755314682518714528569231404359845775746985748039345677748"
            "242309854210746050623711418779541821530464749835819412673987675591655439460770629145"
            "71196477686542167660429831652624386837205668069376");
}

TEST(CountingTest, ThousandFactorialAndItsNeighbours) {
  const std::string digits = Factorial(1000).Decimal();
  ASSERT_EQ(digits.size(), 2568u);
  // Index of the last digit that is not a zero; what follows it are the trailing zeros, 200 + 40 +
  // 8 + 1 = 249.
  EXPECT_EQ(digits.substr(0, 40), "4023872600770937735437024339230039857193");
  // Legendre: 1000/5 + 1000/25 + 1000/125 + 1000/625 trailing zeros.
  const std::size_t lastNonZero = digits.find_last_not_of('0');
  EXPECT_EQ(digits.size() - 1 - lastNonZero, 249u);
  // A slip in the low digits would not show in the leading ones, so the 20 digits ending at the
  // last nonzero one are checked too.
  EXPECT_EQ(digits.substr(lastNonZero - 19, 20), "77939410970027753472");
  // The exponent is the digit count less one, and the 15 digits kept end in 093, which the
  // following 7 rounds up to 094.
  EXPECT_EQ(ScientificText(digits), "4,02387260077094E+2567");

  const std::string half = Combinations(1000, 500).Decimal();
  ASSERT_EQ(half.size(), 300u);
  EXPECT_EQ(half.substr(0, 30), "270288240945436569515614693625");
  EXPECT_EQ(half.substr(290), "9821216320");
  // Choosing 998 of 1000 equals leaving out 2, so the result is 1000 · 999 / 2 = 499500.
  EXPECT_EQ(Combinations(1000, 998), BigNatural(499500));
  EXPECT_EQ(Arrangements(1000, 1000), Factorial(1000));
}

TEST(CountingTest, SumOfCombinationsBothSides) {
  struct Case {
    std::uint32_t n, k;
    const char* both;
  };
  for (const Case& c :
       {Case{10, 2, "165"}, {10, 0, "11"}, {6, 6, "1"}, {0, 0, "1"}, {4, 1, "10"}}) {
    // The sum of C(i, k) for i from k to n equals C(n + 1, k + 1). For n = 4 and k = 1 that is 1 +
    // 2 + 3 + 4 = 10 = C(5, 2). Both sides are compared with the same text, so an error in either
    // one shows.
    const CountingIdentity sides = SumOfCombinations(c.n, c.k);
    EXPECT_EQ(sides.sum.Decimal(), c.both) << c.n << " " << c.k;
    EXPECT_EQ(sides.closed.Decimal(), c.both) << c.n << " " << c.k;
  }
  const CountingIdentity large = SumOfCombinations(1000, 500);
  EXPECT_EQ(large.sum, large.closed);
  // The two sides could agree and both be wrong, so the closed one is also tied to Combinations.
  EXPECT_EQ(large.closed, Combinations(1001, 501));
}

// References from Python's integers:
//   python3 -c "import math,sys; sys.set_int_max_str_digits(0); p=str(999999999**10000);
//   f=str(math.factorial(10000)); print(len(p),p[:30],p[-30:]);
//   print(len(f),f[:30],f.rstrip('0')[-30:],len(f)-len(f.rstrip('0')))"
TEST(CountingTest, TheLargestInputsStayExact) {
  // The largest base and exponent checked: the base is one below its limit, while the exponent is
  // the limit itself.
  const std::string power = Power(kPowerBaseLimit - 1, kCountingLimit).Decimal();
  ASSERT_EQ(power.size(), 90000u);
  EXPECT_EQ(power.substr(0, 30), "999990000049994833383746415879");
  EXPECT_EQ(power.substr(power.size() - 30), "000049994999999990000000000001");

  const std::string factorial = Factorial(kCountingLimit).Decimal();
  ASSERT_EQ(factorial.size(), 35660u);
  EXPECT_EQ(factorial.substr(0, 30), "284625968091705451890641321211");
  const std::size_t lastNonZero = factorial.find_last_not_of('0');
  // Counted as for 1000!: 2000 + 400 + 80 + 16 + 3 = 2499 trailing zeros.
  EXPECT_EQ(factorial.size() - 1 - lastNonZero, 2499u);
  EXPECT_EQ(factorial.substr(lastNonZero - 29, 30), "939031280878823902948001579008");
}

// The product tree against one factor at a time, for counts on both sides of its leaves.
TEST(CountingTest, ArrangementsMatchTheFactorByFactorProduct) {
  for (const std::uint32_t r : {0u, 1u, 31u, 32u, 33u, 64u, 65u, 1000u, kCountingLimit}) {
    BigNatural expected = 1;
    // Multiplies the r factors that end at kCountingLimit. For r = 0 the start lies one past the
    // limit, so the loop does not run and 1 remains; for r = kCountingLimit it starts at 1 and
    // yields the full factorial. The unsigned subtraction cannot wrap, as r never exceeds the
    // limit.
    for (std::uint32_t factor = kCountingLimit - r + 1; factor <= kCountingLimit; ++factor) {
      expected.MultiplyBy(factor);
    }
    EXPECT_EQ(Arrangements(kCountingLimit, r), expected) << r;
  }
}

TEST(CountingTest, ScientificRoundsHalfUpAndCarries) {
  EXPECT_EQ(ScientificText("2432902008176640000"), "2,43290200817664E+18");
  // Short numbers are filled with zeros to 14 decimals.
  EXPECT_EQ(ScientificText("7"), "7,00000000000000E+0");
  // After the 15 digits kept, 4999 rounds down here and 5000 rounds up in the next check, so the
  // whole remainder is decided by its first digit.
  EXPECT_EQ(ScientificText("1234567890123454999"), "1,23456789012345E+18");
  EXPECT_EQ(ScientificText("1234567890123455000"), "1,23456789012346E+18");
  // Sixteen nines carry through every digit kept, so the mantissa becomes 1 and the exponent rises
  // from 15 to 16.
  EXPECT_EQ(ScientificText("9999999999999999"), "1,00000000000000E+16");
}

}  // namespace
}  // namespace tarmelon::statistics
