// The distributions against values computed with mpmath at 40 digits (the probability
// parameters taken as the exact doubles the module receives) and exact rationals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "Distributions.h"
#include "Exact.h"
#include "NumberInput.h"

namespace tarmelon::statistics {
namespace {

// Relative error of a probability given by its logarithm.
double RelativeError(double logValue, double expected) {
  return std::fabs(std::expm1(logValue - std::log(expected)));
}

constexpr double kTolerance = 1e-12;

TEST(DistributionsTest, NormalCumulative) {
  struct Case {
    double z, cdf, logCdf;
  };
  for (const Case& c : {Case{1.96, 0.97500210485177956, -0.025315649164282115},
                        {0, 0.5, -0.69314718055994531},
                        {-1, 0.15865525393145705, -1.8410216450092635},
                        {-10, 7.6198530241605261e-24, -53.231285150512471},
                        {5, 0.99999971334842812, -2.8665161296376359e-7},
                        {-37.5, 4.6053530095819548e-308, -707.66898931750719},
                        {-40, 0, -804.60844201375379}}) {
    if (c.cdf > 0) {
      EXPECT_NEAR(NormalCdf(c.z), c.cdf, c.cdf * kTolerance) << c.z;
    }
    EXPECT_NEAR(LogNormalCdf(c.z), c.logCdf, std::fabs(c.logCdf) * kTolerance) << c.z;
  }
  EXPECT_DOUBLE_EQ(NormalCdf(1.96), 0.9750021048517795);
}

// The probability as typed, its complement and its offset from one half read from its digits.
DecimalProbability Typed(const char* text) {
  return *ReadProbability(text);
}

TEST(DistributionsTest, NormalQuantile) {
  // /usr/bin/python3 -c "from mpmath import *; mp.dps=40; print(sqrt(2)*erfinv(2*mpf(p)-1))"
  struct Case {
    const char* p;
    double z;
  };
  for (const Case& c : {Case{"0,975", 1.959963984540054235524594},
                        {"0,025", -1.959963984540054235524594},
                        {"0,5", 0},
                        {"1E-10", -6.361340902404056204695376},
                        {"0,9999", 3.719016485455680564393661},
                        {"1E-300", -37.047096299361199},
                        // Mirror images, each from its exact tail 1E-8.
                        {"0,99999999", 5.612001244174788731549725},
                        {"1E-8", -5.612001244174788731549725},
                        // From p - 1/2 = 1E-10, which p as a double holds to 6 digits only.
                        {"0,5000000001", 2.506628274631000502442015e-10},
                        {"0.4999999999", -2.506628274631000502442015e-10}}) {
    EXPECT_NEAR(NormalQuantile(Typed(c.p)), c.z, std::fabs(c.z) * kTolerance) << c.p;
  }
  // Back again, within what the rounding of z allows deep in the tail.
  for (const char* p : {"1E-200", "0,001", "0,3", "0,7", "0,999999"}) {
    const double expected = Typed(p).value;
    EXPECT_NEAR(NormalCdf(NormalQuantile(Typed(p))), expected, expected * 1e-12) << p;
  }
}

TEST(DistributionsTest, TypedProbabilityParts) {
  struct Case {
    const char* text;
    double value, complement, offset;
  };
  for (const Case& c : {Case{"0,9999999999999999", 1 - 0x1p-53, 1e-16, 0.4999999999999999},
                        {"0.99999999999999999999999", 1, 1e-23, 0.49999999999999999999999},
                        {"00000,25", 0.25, 0.75, -0.25},
                        {"25E-2", 0.25, 0.75, -0.25},
                        {"1", 1, 0, 0.5},
                        {"0", 0, 1, -0.5},
                        {"-0", 0, 1, -0.5},
                        {"1E-300", 1e-300, 1, -0.5},
                        {"0,5000000001", 0.5000000001, 0.4999999999, 1e-10}}) {
    const std::optional<DecimalProbability> got = ReadProbability(c.text);
    ASSERT_TRUE(got) << c.text;
    EXPECT_EQ(got->value, c.value) << c.text;
    EXPECT_EQ(got->complement, c.complement) << c.text;
    EXPECT_EQ(got->offset, c.offset) << c.text;
  }
  for (const char* outside : {"1,0000000000000000000001", "-1E-30", "2", "1E+1000"}) {
    EXPECT_FALSE(ReadProbability(outside)) << outside;
  }
}

// A probability or a mean to the digits typed, as the screens pass them.
DoubleDouble AsTyped(const char* text) {
  return NearestDoubleDouble(DecimalRational(text));
}

TEST(DistributionsTest, Binomial) {
  struct Case {
    std::int64_t n;
    double p;
    std::int64_t x;
    double point, cumulative;
  };
  for (const Case& c : {Case{10, 0.5, 5, 0.24609375, 0.623046875},  // 252/1024 and 638/1024
                        {30, 0.3, 7, 0.12185372599100664, 0.28137670818688138},
                        {1000000, 0.3, 299000, 8.0449410686192802e-5, 0.014568219219937685},
                        {1000000, 0.3, 301000, 8.0539457526835786e-5, 0.98547190018950734},
                        {1000000000, 0.5, 500000000, 2.5231325213893769e-5, 0.50001261566260695},
                        {5000, 0.001, 2, 0.084165343239556427, 0.12452565419774846}}) {
    const LogProbabilities got = Binomial(c.n, c.p, 1 - c.p, c.x);
    EXPECT_LT(RelativeError(got.point, c.point), kTolerance) << c.n << " " << c.x;
    EXPECT_LT(RelativeError(got.cumulative, c.cumulative), kTolerance) << c.n << " " << c.x;
  }
  // The largest error known, from the rounding of n p: 1.6109725564421163225757783e-7.
  EXPECT_LT(
      RelativeError(Binomial(100000000, 0.6229628138905298, 1 - 0.6229628138905298, 62279165).point,
                    1.6109725564421163225757783e-7),
      3e-12);
  // The smallest p there is, so that x / (n p) overflows: log n p (1-p)^(n-1) is
  // -723.71680608443485115795 and log C(10,3) p^3 (1-p)^7 -2228.5327240213617409 (mpmath).
  EXPECT_NEAR(Binomial(1000000000, 5e-324, 1, 1).point, -723.71680608443485115795,
              724 * kTolerance);
  EXPECT_NEAR(Binomial(10, 5e-324, 1, 3).point, -2228.5327240213617409, 2228 * kTolerance);
  // 2^-2000 underflows a double; its logarithm does not.
  EXPECT_NEAR(Binomial(2000, 0.5, 0.5, 0).point, -1386.2943611198906, 1386 * kTolerance);
  EXPECT_NEAR(Binomial(2000, 0.5, 0.5, 0).cumulative, -1386.2943611198906, 1386 * kTolerance);
  // p typed as 0,9999999999999999: 1 - p is 1E-16, not the 1.11E-16 of its nearest double.
  // mp.dps=40; p=mpf('0.9999999999999999'); 10*p**9*(1-p), 1-p**10
  const DecimalProbability p = Typed("0,9999999999999999");
  const LogProbabilities near1 = Binomial(10, p.value, p.complement, 9);
  EXPECT_LT(RelativeError(near1.point, 9.999999999999991e-16), kTolerance);
  EXPECT_LT(RelativeError(near1.cumulative, 9.9999999999999955e-16), kTolerance);
  EXPECT_LT(RelativeError(near1.upper, 1.0), kTolerance);
  // Once 4.4E-12 off with p as its double; from 1 - p = 0,09 as typed within 1E-14. mp.dps=40;
  // exp(loggamma(n+1)-loggamma(k+1)-loggamma(n-k+1)+k*log(p)+(n-k)*log(1-p)), summed down
  // from x until the terms fall below 1E-25 of the first.
  const LogProbabilities far = Binomial(1000000000, AsTyped("0,91"), AsTyped("0,09"), 909909501);
  EXPECT_LT(RelativeError(far.point, 8.624217190664228126514057e-27), kTolerance);
  EXPECT_LT(RelativeError(far.cumulative, 7.736729415681460336011376e-24), kTolerance);
  // P(a <= X <= b): 582/1024 for n = 10, p = 1/2 from 5 to 7; one term; across the mean
  // 1 - P(X <= 2) - P(X >= 9) = 1 - 56/1024 - 11/1024; none when a > b.
  EXPECT_LT(RelativeError(BinomialBetween(10, 0.5, 0.5, 5, 7), 582.0 / 1024), kTolerance);
  EXPECT_LT(RelativeError(BinomialBetween(10, 0.5, 0.5, 3, 3), 120.0 / 1024), kTolerance);
  EXPECT_LT(RelativeError(BinomialBetween(10, 0.5, 0.5, 3, 8), 957.0 / 1024), kTolerance);
  EXPECT_EQ(BinomialBetween(10, 0.5, 0.5, 4, 3), -std::numeric_limits<double>::infinity());
}

// n p and a mean typed with more digits than a double holds at 10^8 and 10^9: rounded to
// doubles they cost 55 to 18000 units of the 15th digit. mp.dps=50, p and the mean the exact
// decimals typed, the terms summed from x outward by their ratios until below 1E-40 of the
// sum (P(X <= x), P(X >= x)).
TEST(DistributionsTest, MeansToTheDigitsTyped) {
  struct Case {
    const char *count, *chance;  // n and p; or the Poisson mean and no p
    std::int64_t x;
    double cumulative, upper, tolerance;
  };
  for (const Case& c :
       {Case{"987654321", "0,3", 296296296, 0.5000073869756364945, 0.5000203141829948989, 2e-15},
        {"1000000000", "0,1234567890123", 123456789, 0.5000235168018000167, 0.5000148332461892708,
         2e-15},
        {"123456789,123", nullptr, 123456789, 0.5000195202458471561, 0.5000163845595259040, 2e-15},
        // Its logarithm, -504,5, holds 5.7E-14 of rounding of its own.
        {"999999999,9", nullptr, 999000000, 7.604636069932648513e-220, 1, 1e-13}}) {
    const LogProbabilities got =
        c.chance ? Binomial(std::stoll(c.count), AsTyped(c.chance),
                            NearestDoubleDouble(1 - DecimalRational(c.chance)), c.x)
                 : Poisson(AsTyped(c.count), c.x);
    EXPECT_LT(RelativeError(got.cumulative, c.cumulative), c.tolerance) << c.count << " " << c.x;
    EXPECT_LT(RelativeError(got.upper, c.upper), c.tolerance) << c.count << " " << c.x;
  }
}

// An interval that holds the mean but little of the probability is summed from its own
// terms: one minus both tails (each near one half) lost 4.7E-11 and 2.95E-11 here. mp.dps = 40:
// exp(-l + l*log(l) - loggamma(l+1)) with l = 10**9, and
// exp(loggamma(n+1) - 2*loggamma(k+1) - n*log(2)) with n = 10**9, k = n/2; the hypergeometric
// by fractions, (C(13,1) C(39,4) + C(13,2) C(39,3)) / C(52,5) = 45695/66640.
TEST(DistributionsTest, NarrowIntervalsAcrossTheMean) {
  EXPECT_LT(RelativeError(PoissonBetween(1e9, 1000000000, 1000000000), 1.261566260904949502e-5),
            1e-13);
  EXPECT_LT(RelativeError(BinomialBetween(1000000000, 0.5, 0.5, 500000000, 500000000),
                          2.523132521389376918e-5),
            1e-13);
  EXPECT_LT(RelativeError(HypergeometricBetween(52, 13, 5, 1, 2), 45695.0 / 66640), kTolerance);
}

// A subnormal p keeps the digits typed: its double has only a few left. mpmath, mp.dps = 50:
// findroot(lambda z: log(ncdf(z)) - log(mpf('1e-320')), -38.269).
TEST(DistributionsTest, NormalInverseOfASubnormalProbability) {
  EXPECT_NEAR(NormalQuantile(Typed("1E-320")), -38.26912505232067227, 38.3 * 4e-16);
  EXPECT_NEAR(NormalQuantile(Typed("0,99999999999999999999")), 9.262340089798408, 9.3 * 4e-16);
}

TEST(DistributionsTest, BinomialEdges) {
  constexpr double none = -std::numeric_limits<double>::infinity();
  struct Case {
    std::int64_t n;
    double p;
    std::int64_t x;
    double point, cumulative;
  };
  for (const Case& c : {Case{8, 0, 0, 0, 0},
                        {8, 0, 3, none, 0},
                        {8, 1, 8, 0, 0},
                        {8, 1, 7, none, none},
                        {0, 0.4, 0, 0, 0},
                        {4, 0.5, 4, std::log(1.0 / 16), 0},
                        {4, 0.5, 0, std::log(1.0 / 16), std::log(1.0 / 16)}}) {
    const LogProbabilities got = Binomial(c.n, c.p, 1 - c.p, c.x);
    EXPECT_DOUBLE_EQ(got.point, c.point) << c.n << " " << c.p << " " << c.x;
    EXPECT_DOUBLE_EQ(got.cumulative, c.cumulative) << c.n << " " << c.p << " " << c.x;
  }
}

TEST(DistributionsTest, Poisson) {
  struct Case {
    double lambda;
    std::int64_t x;
    double point, cumulative;
  };
  for (const Case& c : {Case{3, 2, 0.22404180765538775, 0.42319008112684352},
                        {1000, 1000, 0.0126146113487215, 0.50840936716850599},
                        {1000, 950, 0.0036296190663045958, 0.057836292955323206},
                        {1e6, 999000, 0.00024205141505064901, 0.15877629981172561},
                        {0.5, 0, 0.60653065971263342, 0.60653065971263342},
                        {10, 40, 5.5642945652105271e-13, 0.99999999999982227},
                        {1e8, 100010000, 2.4196265916438022e-5, 0.84135684399986741}}) {
    const LogProbabilities got = Poisson(c.lambda, c.x);
    EXPECT_LT(RelativeError(got.point, c.point), kTolerance) << c.lambda << " " << c.x;
    EXPECT_LT(RelativeError(got.cumulative, c.cumulative), kTolerance) << c.lambda << " " << c.x;
  }
  // A mean so small that x/lambda overflows: e^-1e-300 1e-300^1e9 / 1e9!, its logarithm
  // -710498793746.44068778826 (mpmath).
  EXPECT_NEAR(Poisson(1e-300, 1000000000).point, -710498793746.44068778826, 710498793746.0 * 1e-15);
  EXPECT_EQ(Poisson(0, 0).point, 0);
  EXPECT_EQ(Poisson(0, 3).cumulative, 0);
}

TEST(DistributionsTest, Hypergeometric) {
  struct Case {
    std::int64_t population, successes, sample, x;
    double point, cumulative;
  };
  for (const Case& c : {
           // Ten balls, four red, three drawn: C(4,2) C(6,1) / C(10,3) = 36/120; P(X <= 2) is
           // 1 - C(4,3)/120 = 116/120.
           Case{10, 4, 3, 2, 0.3, 116.0 / 120},
           Case{50, 5, 10, 2, 0.20983971757065453, 0.9517396968037909},
           Case{1000000, 300000, 10000, 3000, 0.008749217339683793, 0.50494616992540913},
           Case{1000000, 300000, 10000, 3100, 0.0007942529952273946, 0.98605137595626816},
       }) {
    const LogProbabilities got = Hypergeometric(c.population, c.successes, c.sample, c.x);
    EXPECT_LT(RelativeError(got.point, c.point), kTolerance) << c.population << " " << c.x;
    EXPECT_LT(RelativeError(got.cumulative, c.cumulative), kTolerance) << c.population;
  }
  constexpr double none = -std::numeric_limits<double>::infinity();
  // More successes drawn than there are: impossible, and all of P(X <= x) below it.
  EXPECT_EQ(Hypergeometric(10, 2, 5, 3).point, none);
  EXPECT_EQ(Hypergeometric(10, 2, 5, 3).cumulative, 0);
  // Nine drawn from ten with two failures: at least seven successes.
  EXPECT_EQ(Hypergeometric(10, 8, 9, 6).cumulative, none);
  EXPECT_EQ(Hypergeometric(10, 4, 0, 0).point, 0);
  EXPECT_EQ(Hypergeometric(10, 4, 10, 4).point, 0);
}

}  // namespace
}  // namespace tarmelon::statistics
