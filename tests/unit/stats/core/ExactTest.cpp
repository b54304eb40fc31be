// Exact figures: decimals as rationals, a + b·√c kept exact, rounded once when shown.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Exact.h"
#include "ExactData.h"

namespace tarmelon::statistics {
namespace {

// Reads a decimal text, with comma or point, straight into a rational, so the inputs and the
// expected values below never pass through a double. Writing 0.1 instead would bring in its binary
// neighbour.
Rational Q(const char* text) {
  return DecimalRational(text);
}

TEST(ExactTest, DecimalsAreReadExactly) {
  EXPECT_EQ(Q("0,1"), Rational(1, 10));
  EXPECT_EQ(Q("-1.5E-3"), Rational(-3, 2000));
  EXPECT_EQ(Q(",5"), Rational(1, 2));
  EXPECT_EQ(Q("+2"), Rational(2));
  EXPECT_EQ(Q("7."), Rational(7));
  EXPECT_EQ(Q("2E+3"), Rational(2000));
  // A double stands for the shortest decimal that reads back as it: what was typed.
  EXPECT_EQ(ValueRational(0.1), Rational(1, 10));
  EXPECT_EQ(ValueRational(-281.095), Q("-281,095"));
  // The sum in doubles lands just above the double of 0,3, and its shortest decimal takes 17
  // digits. A result of 3/10 here would mean the value had been rounded for display first.
  EXPECT_EQ(ValueRational(0.1 + 0.2), Q("0,30000000000000004"));
  EXPECT_EQ(ValueRational(5e-324), Q("5E-324"));
  EXPECT_EQ(ValueRational(1e100), Q("1E100"));
  EXPECT_EQ(ValueRational(0), Rational(0));
}

TEST(ExactTest, ShownRoundedOnceHalfAwayFromZero) {
  struct Case {
    Exact value;
    int digits;
    const char* text;
  };
  // Square roots from mpmath at 50 digits: mp.dps = 50; nstr(sqrt(2), 20) and so on.
  const Case cases[] = {
      {Rational(Q("0,1") + Q("0,2")), 15, "0,3"},
      {Q("0,1234567890123455"), 15, "0,123456789012346"},
      {Q("-0,1234567890123455"), 15, "-0,123456789012346"},
      {Q("0,1234567890123454999"), 15, "0,123456789012345"},
      {Q("9,9999999999999995"), 15, "10"},
      {Q("1,80464E-7"), 15, "1,80464E-7"},
      {Q("281,095"), 15, "281,095"},
      {Q("333333333333333,3"), 6, "3,33333E+14"},
      {Q("1E14"), 6, "100000000000000"},
      {Q("1E-400"), 15, "1E-400"},
      {Rational(2, 3), 15, "0,666666666666667"},
      {Exact::Root(2), 15, "1,4142135623731"},
      {Exact::Root(2), 20, "1,4142135623730950488"},
      {Exact::Root(Q("0,0625")), 15, "0,25"},
      {Exact::Root(Q("1E-400")), 15, "1E-200"},
      {Exact::Surd(3, -2, 2), 15, "0,17157287525381"},
      {Exact::Surd(-Q("1,4142135623730951"), 1, 2), 17, "-5,1198311275790302E-17"},
      {Exact::Surd(Rational(2, 7), Rational(-3, 11), Rational(5, 13)), 15, "0,116576011274456"},
      {Exact::OverRoot(3, 4), 15, "1,5"},
      {Exact::Root(Q("1E20")) * Rational(1, 3), 15, "3333333333,33333"},
      {Exact(), 15, "0"},
  };
  // Each row is rounded from the exact value in one step. To 15 digits, 0,1234567890123454999 must
  // end in 345; going through 16 digits would make it ...3455 and then 346.
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value, c.digits), c.text) << c.text;
}

TEST(ExactTest, SignAndNearestDouble) {
  EXPECT_EQ(Exact::Surd(1, -1, 2).Sign(), -1);
  // This decimal and √2 share the same nearest double, so subtracting in doubles would give 0. The
  // sign has to come from the exact terms.
  EXPECT_EQ(Exact::Surd(-Q("1,4142135623730951"), 1, 2).Sign(), -1);
  EXPECT_EQ(Exact::Surd(-Q("1,4142135623730950"), 1, 2).Sign(), 1);
  // √4 is the whole number 2, so the surd collapses to -2 + 2 = 0 and must also report itself
  // rational.
  EXPECT_EQ(Exact::Surd(-2, 1, 4).Sign(), 0);
  EXPECT_TRUE(Exact::Surd(-2, 1, 4).IsRational());
  EXPECT_EQ(Exact(Rational(1, 3)).Nearest(), 1.0 / 3);
  EXPECT_EQ(Exact::Root(2).Nearest(), std::sqrt(2.0));
  // Halfway between two doubles goes to the even one; a hair above it, up.
  const Rational half = Rational(1) + Rational(1, mpz_class(1) << 53);
  EXPECT_EQ(Exact(half).Nearest(), 1.0);
  EXPECT_EQ(Exact(half + Rational(1, mpz_class(1) << 200)).Nearest(), std::nextafter(1.0, 2.0));
  // The smallest positive double is about 4,94E-324. 3E-324 lies above half of it and rounds up,
  // while 1E-400 lies far below half and becomes 0.
  EXPECT_EQ(Exact(Q("3E-324")).Nearest(), 5e-324);
  EXPECT_EQ(Exact(Q("1E-400")).Nearest(), 0.0);
  const double x = Exact::Root(Q("0,3"));  // the conversion the charts use
  EXPECT_EQ(x, std::sqrt(0.3));
}

TEST(ExactTest, SumsOfTheData) {
  const std::vector<Rational> v = ExactValues(std::vector<double>{0.1, 0.2, 0.3, 0.4});
  EXPECT_EQ(ExactSum(v), Rational(1));
  EXPECT_EQ(ExactMean(v), Rational(1, 4));
  // The deviations from 1/4 are ∓0,15 and ∓0,05: their squares add to 0,05 and their cubes cancel
  // to exactly 0. The variance divides 1/20 by n - 1 = 3, which gives 1/60.
  EXPECT_EQ(CentredPowers(v, 2), Rational(1, 20));
  EXPECT_EQ(CentredPowers(v, 3), Rational(0));
  EXPECT_EQ(SampleVariance(v), Rational(1, 60));
  const std::vector<Rational> y = ExactValues(std::vector<double>{2, 4, 6, 9});
  EXPECT_EQ(CentredProducts(v, y), Q("1,15"));
}

}  // namespace
}  // namespace tarmelon::statistics
