// The geometric distribution against exact Fractions (q = 1 - p: q**(x-1)*p, 1 - q**x,
// q**(x-1)) and mpmath at 40 digits where the powers are long.
#include <gtest/gtest.h>

#include <cmath>

#include "Geometric.h"
#include "NumberInput.h"

namespace tarmelon::statistics {
namespace {

TEST(GeometricTest, TrialsUpToTheFirstSuccess) {
  struct Case {
    double p, q;
    std::int64_t x;
    double point, cumulative, upper;  // the probabilities, or their logs when `logs`
    bool logs;
  };
  for (const Case& c : {
           Case{0.2, 0.8, 3, 0.128, 0.488, 0.64, false},
           Case{0.2, 0.8, 1, 0.2, 0.2, 1, false},
           Case{1, 0, 1, 1, 1, 1, false},
           Case{1, 0, 2, 0, 1, 0, false},
           // (1 - 1E-6)^(10^6 - 1)·1E-6 and its neighbours: 1 - q^x from expm1.
           Case{1e-6, 0.999999, 1000000, 3.6787962511127020556e-7, 0.63212074276835490571,
                0.36787962511127020556, false},
           // A probability of 1E-9 trials: 1 - q^x near x·p.
           Case{1e-9, 0.999999999, 1, 1e-9, 1e-9, 1, false},
           // Far below the smallest double: 0,5^(10^9).
           Case{0.5, 0.5, 1000000000, -693147180.55994530942, 0,
                -693147180.55994530942 + 0.69314718055994530942, true},
       }) {
    const LogProbabilities got = Geometric(DecimalProbability{c.p, c.q, c.p - 0.5}, c.x);
    if (c.logs) {
      EXPECT_NEAR(got.point, c.point, std::fabs(c.point) * 1e-15) << c.x;
      EXPECT_EQ(got.cumulative, c.cumulative) << c.x;
      EXPECT_NEAR(got.upper, c.upper, std::fabs(c.upper) * 1e-15) << c.x;
      continue;
    }
    EXPECT_NEAR(std::exp(got.point), c.point, c.point * 1e-14) << c.p << " " << c.x;
    EXPECT_NEAR(std::exp(got.cumulative), c.cumulative, c.cumulative * 1e-14) << c.p << " " << c.x;
    EXPECT_NEAR(std::exp(got.upper), c.upper, c.upper * 1e-14) << c.p << " " << c.x;
  }
}

// A p typed below the smallest normal double counts by its digits, which its double has lost
// (1E-320 is 9,99989E-321). mpmath (mp.dps = 30): log(mpf('1e-320')), plus log(1000), and
// log(mpf('2.5e-315')); q^x is 1 to every digit.
TEST(GeometricTest, SubnormalSuccessByItsDigits) {
  struct Case {
    const char* p;
    std::int64_t x;
    double point, cumulative;
  };
  for (const Case& c : {Case{"1E-320", 1, -736.82722975809461889, -736.82722975809461889},
                        Case{"1E-320", 1000, -736.82722975809461889, -729.91947447911248183},
                        Case{"2,5E-315", 1, -724.39801356125023540, -724.39801356125023540}}) {
    const LogProbabilities got = Geometric(*ReadProbability(c.p), c.x);
    EXPECT_NEAR(got.point, c.point, 1e-12) << c.p << " " << c.x;
    EXPECT_NEAR(got.cumulative, c.cumulative, 1e-12) << c.p << " " << c.x;
    EXPECT_NEAR(got.upper, 0, 1e-300) << c.p << " " << c.x;
  }
}

}  // namespace
}  // namespace tarmelon::statistics
