// The tests of a first course: each statistic and interval end against the exact value
// rounded to the 15 digits shown, and each p-value against mpmath. The references come from
// Python's fractions and mpmath at 50 digits (mp.nstr(v, 15) with the comma):
//   the data as Fractions; t = d/sqrt(V) with V the variance of d; Welch's
//   nu = V²/((vx² + vy²)/(n-1)); p from mp.betainc(nu/2, 1/2, 0, nu/(nu+t²)); the interval
//   ends with the double of the quantile, mpf(float(c)), as the program takes it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "NumberText.h"
#include "ProportionTests.h"
#include "SlopeInference.h"
#include "TwoSampleTests.h"
#include "ZTest.h"

namespace tarmelon::statistics {
namespace {

void ExpectPValues(const PValues& got, double twoSided, double below, double above) {
  EXPECT_NEAR(std::exp(got.logTwoSided), twoSided, twoSided * 1e-13);
  EXPECT_NEAR(std::exp(got.logBelow), below, below * 1e-13);
  EXPECT_NEAR(std::exp(got.logAbove), above, above * 1e-13);
}

void ExpectInterval(const Interval& got, const char* low, const char* high) {
  EXPECT_EQ(NumberText(got.low), low);
  EXPECT_EQ(NumberText(got.high), high);
}

// mean - 2 over sqrt(0,3²/8): 2*ncdf(-z), ncdf(z), ncdf(-z).
TEST(InferenceTestsTest, MeanZTestWithSigmaKnown) {
  // 2,1 2,4 1,9 2,8 2,5 2,2 2,6 2,3: n = 8, mean 47/20, s² = 29/350.
  const Sample sample{8, Rational(47, 20), Rational(29, 350)};
  const ZTest got = MeanZTest(sample, DecimalRational("0,3"), DecimalRational("2"));
  EXPECT_EQ(NumberText(got.z), "3,29983164553722");
  ExpectPValues(got.p, 0.00096742845024774587396, 0.99951628577487612706,
                0.00048371422512387293698);
}

const std::vector<Pair> kTwoSamples = {{2.1, 1.8}, {2.4, 2.0}, {1.9, 2.2}, {2.8, 1.7},
                                       {2.5, 2.1}, {2.2, 1.9}, {2.6, 2.4}, {2.3, 1.6}};

TEST(InferenceTestsTest, TwoSamplesWelchPooledAndTheirVariances) {
  const DecimalProbability level = *ReadProbability("0,95");
  const TwoSampleT welch = WelchTest(kTwoSamples, level);
  EXPECT_EQ(NumberText(welch.t), "2,79193508276484");
  EXPECT_EQ(NumberText(welch.freedom), "13,9210274047589");
  ExpectPValues(welch.p, 0.014469672715795703015, 0.99276516364210214849, 0.0072348363578978515076);
  // The quantile at 13,92 gl is good to 14 digits; d - c·error cancels to a quarter of d, so
  // the low end's last digits follow the quantile's.
  EXPECT_NEAR(welch.interval.critical, 2.1459287285711295896, 2.2e-14);
  EXPECT_NEAR(welch.interval.low, 0.089660917904353583545, 3e-15);
  EXPECT_NEAR(welch.interval.high, 0.68533908209564641646, 3e-15);

  const TwoSampleT pooled = PooledTest(kTwoSamples, level);
  EXPECT_EQ(NumberText(pooled.t), "2,79193508276484");  // equal n: the same t
  EXPECT_EQ(NumberText(pooled.freedom), "14");
  ExpectPValues(pooled.p, 0.01440716677909567426, 0.99279641661045216287, 0.0072035833895478371302);
  ExpectInterval(pooled.interval, "0,0898194247249081", "0,685180575275092");

  // mp.betainc(7/2, 7/2, 0, 7F/(7F+7)).
  const VarianceRatio f = VarianceRatioTest(kTwoSamples);
  EXPECT_EQ(NumberText(f.f), "1,16290726817043");
  EXPECT_EQ(f.freedom1, 7);
  EXPECT_EQ(f.freedom2, 7);
  ExpectPValues(f.p, 0.847285608700030733, 0.5763571956499846335, 0.4236428043500153665);
  // Swapped, the ratio inverts and the one-sided values trade places.
  std::vector<Pair> swapped;
  for (const Pair& p : kTwoSamples) swapped.push_back({p.y, p.x});
  const VarianceRatio back = VarianceRatioTest(swapped);
  EXPECT_EQ(NumberText(back.f), NumberText(1 / 1.1629072681704260652));
  ExpectPValues(back.p, 0.847285608700030733, 0.4236428043500153665, 0.5763571956499846335);
}

// The differences 0,3 0,4 -0,3 1,1 0,4 0,3 0,2 0,7: the 90 % interval.
TEST(InferenceTestsTest, PairedTOnTheDifferences) {
  const TwoSampleT t = PairedTest(kTwoSamples, *ReadProbability("0,9"));
  EXPECT_EQ(NumberText(t.difference), "0,3875");
  EXPECT_EQ(NumberText(DifferencesDeviation(kTwoSamples)), "0,401559460105225");
  EXPECT_EQ(NumberText(t.t), "2,72939780960943");
  EXPECT_EQ(NumberText(t.freedom), "7");
  ExpectPValues(t.p, 0.029364213719986848806, 0.9853178931400065756, 0.014682106859993424403);
  ExpectInterval(t.interval, "0,118521543694493", "0,656478456305507");
}

// x = 1..8, y = 2,1 3,9 6,2 7,8 10,1 12,2 13,8 16,1: b = Sxy/Sxx, a = ȳ - b·x̄,
// se² = (Syy - b·Sxy)/6; t = b/sqrt(se²/Sxx) with 6 gl; at x = 10 the variances
// se²·(1/8 + (10 - 4,5)²/Sxx) and that plus se².
TEST(InferenceTestsTest, TheSlopeItsTestAndItsIntervals) {
  std::vector<Pair> pairs;
  const double ys[] = {2.1, 3.9, 6.2, 7.8, 10.1, 12.2, 13.8, 16.1};
  for (int i = 0; i < 8; ++i) pairs.push_back({i + 1.0, ys[i]});
  const DecimalProbability level = *ReadProbability("0,95");
  const SlopeTest test = TestSlope(pairs, level);
  EXPECT_EQ(NumberText(test.t), "71,8556519615987");
  EXPECT_EQ(test.freedom, 6);
  ExpectPValues(test.p, 4.888933612555092504e-10, 0.99999999975555331937, 2.444466806277546252e-10);
  ExpectInterval(test.intercept, "-0,307796320489059", "0,379224891917631");
  ExpectInterval(test.slope, "1,92959381107531", "2,06564428416278");
  const ResponseIntervals at = ResponseAt(pairs, 10, level);
  EXPECT_EQ(NumberText(at.predicted), "20,0119047619048");
  ExpectInterval(at.mean, "19,6065976380561", "20,4172118857535");
  ExpectInterval(at.observation, "19,4130508210065", "20,610758702803");
}

// z = (x/n - p0)/sqrt(p0(1-p0)/n) from Fractions, zc = float(sqrt(2)*erfinv(level));
// Wilson and Wald as in the header; p-values 2*ncdf(-|z|), ncdf(z), ncdf(-z).
TEST(InferenceTestsTest, OneProportion) {
  struct Case {
    std::int64_t x, n;
    const char *p0, *level, *z;
    double twoSided, below, above;
    const char *wilsonLow, *wilsonHigh, *waldLow, *waldHigh;
  };
  for (const Case& c : {
           Case{520, 1000, "0,5", "0,95", "1,26491106406735", 0.20590321073206830887,
                0.89704839463396584557, 0.10295160536603415443, "0,489017724657519",
                "0,550829205003059", "0,489035050110726", "0,550964949889274"},
           // No success: Wilson still reaches above 0 from exactly 0, Wald is the point 0.
           Case{0, 20, "0,1", "0,95", "-1,49071198499986", 0.13603712811414361581,
                0.068018564057071807904, 0.9319814359429281921, "0", "0,161125158052819", "0", "0"},
           // Wald passes 1; Wilson does not.
           Case{7, 10, "0,3", "0,99", "2,76026223736942", 0.0057754980893052130719,
                0.99711225095534739346, 0.0028877490446526065359, "0,320024679201103",
                "0,920433683476934", "0,326726871283981", "1,07327312871602"},
       }) {
    const ZTest z = ProportionZTest(c.x, c.n, DecimalRational(c.p0));
    EXPECT_EQ(NumberText(z.z), c.z);
    ExpectPValues(z.p, c.twoSided, c.below, c.above);
    const DecimalProbability level = *ReadProbability(c.level);
    ExpectInterval(WilsonInterval(c.x, c.n, level), c.wilsonLow, c.wilsonHigh);
    ExpectInterval(NormalProportionInterval(c.x, c.n, level), c.waldLow, c.waldHigh);
  }
}

}  // namespace
}  // namespace tarmelon::statistics
