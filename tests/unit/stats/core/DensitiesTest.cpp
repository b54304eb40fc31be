// The densities against mpmath at 40 digits: npdf(x, mu, sigma); for t
// gamma((v+1)/2)/(sqrt(v*pi)*gamma(v/2))*(1+t*t/v)**(-(v+1)/2); for chi-square
// x**(k/2-1)*exp(-x/2)/(2**(k/2)*gamma(k/2)); for F
// exp((a*log(a*x)+b*log(b)-(a+b)*log(a*x+b))/2)/(x*beta(a/2,b/2)); logs by mp.log of them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Densities.h"

namespace tarmelon::statistics {
namespace {

TEST(DensitiesTest, AgainstMpmath) {
  struct Case {
    const char* what;
    Density got;
    double want;
    double relative = 2e-15;
  };
  for (const Case& c : {
           Case{"normal 1", NormalDensity(1, 0, 1), 0.2419707245191433498},
           Case{"normal 130; 100, 15", NormalDensity(130, 100, 15), 0.00359939776754587013},
           // Far out, z² = 900: one ulp of it would cost the 14th digit.
           Case{"normal -30", NormalDensity(-30, 0, 1), 1.473646134878547519e-196},
           Case{"t 2, 5 gl", StudentDensity(2, 5), 0.065090310326216466253},
           Case{"t 0, 1 gl", StudentDensity(0, 1), 0.31830988618379067154},
           Case{"t 0,5, 1E7 gl", StudentDensity(0.5, 1e7), 0.35206531411195207037},
           Case{"t -40, 3 gl", StudentDensity(-40, 3), 1.2873450289638432528e-6},
           Case{"chi 3,84, 1 gl", ChiSquareDensity(3.84, 1), 0.029846887483060555447},
           Case{"chi 0, 2 gl", ChiSquareDensity(0, 2), 0.5},
           Case{"chi 10, 10 gl", ChiSquareDensity(10, 10), 0.087733684883925352821},
           Case{"chi 1E7, 1E7 gl", ChiSquareDensity(1e7, 1e7), 0.000089206204320868471323},
           Case{"F 3; 5, 10", FisherDensity(3, 5, 10), 0.05582673114557218995},
           // At the double of 1,01 (mpf(1.01)), where d(log f)/d(log x) is -2525: the ratio's
           // rounding inside costs the last two digits.
           Case{"F 1,01; 1E6, 1E6", FisherDensity(1.01, 1e6, 1e6), 0.00083309283896606306614,
                2e-13},
       }) {
    EXPECT_NEAR(c.got.value, c.want, c.want * c.relative) << c.what;
    EXPECT_NEAR(c.got.log, std::log(c.want), c.relative) << c.what;
  }
}

TEST(DensitiesTest, BelowTheSmallestDoubleFromTheLogarithm) {
  struct Case {
    const char* what;
    Density got;
    double log;
  };
  for (const Case& c : {
           Case{"normal -40", NormalDensity(-40, 0, 1), -800.91893853320467274},
           Case{"t 1E100, 3 gl", StudentDensity(1e100, 3), -919.83770146990556393},
           Case{"chi 2000, 3 gl", ChiSquareDensity(2000, 3), -997.11848730343363156},
       }) {
    EXPECT_LT(c.got.value, std::numeric_limits<double>::min()) << c.what;
    EXPECT_NEAR(c.got.log, c.log, std::fabs(c.log) * 1e-14) << c.what;
  }
}

TEST(DensitiesTest, UnboundedAtZero) {
  EXPECT_EQ(ChiSquareDensity(0, 1).value, std::numeric_limits<double>::infinity());
  EXPECT_EQ(FisherDensity(0, 1, 5).value, std::numeric_limits<double>::infinity());
  EXPECT_EQ(FisherDensity(0, 2, 7).value, 1);  // the exponential's e^0 when gl1 = 2
  EXPECT_EQ(FisherDensity(0, 3, 7).value, 0);
  EXPECT_EQ(ChiSquareDensity(0, 3).value, 0);
}

}  // namespace
}  // namespace tarmelon::statistics
