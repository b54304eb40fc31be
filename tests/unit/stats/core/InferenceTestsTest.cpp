// The tests of a first course against mpmath at 40 digits (the commands beside each table):
// the z-test of a mean, the pairs table as two samples, the slope and one proportion.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PairStatistics.h"
#include "ProportionTests.h"
#include "SlopeInference.h"
#include "TableStatistics.h"
#include "TwoSampleTests.h"
#include "ZTest.h"

namespace tarmelon::statistics {
namespace {

// Within `digits` significant digits of `want`.
void ExpectDigits(double got, double want, const char* what, double digits = 14) {
  EXPECT_NEAR(got, want, std::fabs(want) * std::pow(10, -digits)) << what;
}

void ExpectPValues(const PValues& got, double twoSided, double below, double above) {
  ExpectDigits(std::exp(got.logTwoSided), twoSided, "two-sided", 13);
  ExpectDigits(std::exp(got.logBelow), below, "below", 13);
  ExpectDigits(std::exp(got.logAbove), above, "above", 13);
}

Sample SampleOf(const std::vector<double>& values) {
  const TableSummary s = Summarise(values);
  return {s.count, s.mean, *s.sampleDeviation};
}

// python3: z = mpf('0.35')/(mpf('0.3')/sqrt(8)); 2*ncdf(-z), ncdf(z), ncdf(-z)
TEST(InferenceTestsTest, MeanZTestWithSigmaKnown) {
  const ZTest got = MeanZTest({8, 2.35, 0.28784916685156977738}, 0.3, 2);
  ExpectDigits(got.z, 3.2998316455372217805, "z");
  ExpectPValues(got.p, 0.00096742845024774587396, 0.99951628577487612706,
                0.00048371422512387293698);
}

// x = 2,1 2,4 1,9 2,8 2,5 2,2 2,6 2,3 and y = 1,8 2,0 2,2 1,7 2,1 1,9 2,4 1,6, from
// Fraction means and variances: Welch a = vx/nx, b = vy/ny, df = (a+b)²/(a²/7 + b²/7);
// pooled df = 14; p from mp.betainc(df/2, 1/2, 0, df/(df+t²)); critical values by
// mp.findroot on it; F from mp.betainc(7/2, 7/2, 0, 7F/(7F+7)).
const std::vector<Pair> kTwoSamples = {{2.1, 1.8}, {2.4, 2.0}, {1.9, 2.2}, {2.8, 1.7},
                                       {2.5, 2.1}, {2.2, 1.9}, {2.6, 2.4}, {2.3, 1.6}};

TEST(InferenceTestsTest, TwoSamplesWelchPooledAndTheirVariances) {
  std::vector<double> xs, ys;
  for (const Pair& p : kTwoSamples) {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  const Sample x = SampleOf(xs), y = SampleOf(ys);
  const DecimalProbability level = *ReadProbability("0,95");
  const TwoSampleT welch = WelchTest(x, y, level);
  ExpectDigits(welch.t, 2.7919350827648405467, "Welch t");
  ExpectDigits(welch.freedom, 13.921027404758916627, "Welch gl");
  ExpectPValues(welch.p, 0.014469672715795703015, 0.99276516364210214849, 0.0072348363578978515076);
  ExpectDigits(welch.interval.critical, 2.1459287285711295896, "Welch critical", 13);
  ExpectDigits(welch.interval.low, 0.089660917904353583545, "Welch low", 13);
  ExpectDigits(welch.interval.high, 0.68533908209564641646, "Welch high", 13);

  const TwoSampleT pooled = PooledTest(x, y, level);
  ExpectDigits(pooled.t, 2.7919350827648405467, "pooled t");  // equal n: the same t
  EXPECT_EQ(pooled.freedom, 14);
  ExpectPValues(pooled.p, 0.01440716677909567426, 0.99279641661045216287, 0.0072035833895478371302);
  ExpectDigits(pooled.interval.low, 0.089819424724908123895, "pooled low", 13);
  ExpectDigits(pooled.interval.high, 0.6851805752750918761, "pooled high", 13);

  const VarianceRatio f = VarianceRatioTest(x, y);
  ExpectDigits(f.f, 1.1629072681704260652, "F");
  EXPECT_EQ(f.freedom1, 7);
  EXPECT_EQ(f.freedom2, 7);
  ExpectPValues(f.p, 0.847285608700030733, 0.5763571956499846335, 0.4236428043500153665);
  // Swapped, the ratio inverts and the one-sided values trade places.
  const VarianceRatio back = VarianceRatioTest(y, x);
  ExpectDigits(back.f, 1 / 1.1629072681704260652, "1/F");
  ExpectPValues(back.p, 0.847285608700030733, 0.4236428043500153665, 0.5763571956499846335);
}

// The differences' mean 0,3875 and s = 0,40155946010522526351; t against 0 with 7 gl and
// the 90 % interval, as above.
TEST(InferenceTestsTest, PairedTAsOneSampleOfTheDifferences) {
  const Sample d = SampleOf(PairDifferences(kTwoSamples));
  EXPECT_EQ(d.count, 8);
  ExpectDigits(d.mean, 0.3875, "mean of d");
  ExpectDigits(d.deviation, 0.40155946010522526351, "s of d");
  const TTest t = OneSampleTTest(d, 0);
  ExpectDigits(t.t, 2.7293978096094338285, "t");
  ExpectDigits(std::exp(t.logTwoSided), 0.029364213719986848806, "two-sided", 13);
  const MeanInterval ci = ConfidenceInterval(d, *ReadProbability("0,9"), std::nullopt);
  ExpectDigits(ci.low, 0.11852154369449290746, "low", 13);
  ExpectDigits(ci.high, 0.65647845630550709254, "high", 13);
}

// x = 1..8, y = 2,1 3,9 6,2 7,8 10,1 12,2 13,8 16,1 as Fractions: b = Sxy/Sxx, a = ȳ - b·x̄,
// se² = SSE/6; t = b/(se/√Sxx) with 6 gl, critical mp.findroot at 0,975; at x = 10 the
// errors se·√(1/8 + (10 - 4,5)²/Sxx) and se·√(1 + 1/8 + (10 - 4,5)²/Sxx).
TEST(InferenceTestsTest, TheSlopeItsTestAndItsIntervals) {
  std::vector<Pair> pairs;
  const double ys[] = {2.1, 3.9, 6.2, 7.8, 10.1, 12.2, 13.8, 16.1};
  for (int i = 0; i < 8; ++i) pairs.push_back({i + 1.0, ys[i]});
  const PairSummary s = SummarisePairs(pairs);
  const DecimalProbability level = *ReadProbability("0,95");
  const SlopeTest test = TestSlope(s, level);
  ExpectDigits(test.t, 71.855651961598719239, "t", 13);
  EXPECT_EQ(test.freedom, 6);
  ExpectPValues(test.p, 4.888933612555092504e-10, 0.99999999975555331937, 2.444466806277546252e-10);
  ExpectDigits(test.intercept.low, -0.30779632048905921714, "a low", 13);
  ExpectDigits(test.intercept.high, 0.37922489191763064571, "a high", 13);
  ExpectDigits(test.slope.low, 1.929593811075313635, "b low", 13);
  ExpectDigits(test.slope.high, 2.0656442841627816031, "b high", 13);
  const ResponseIntervals at = ResponseAt(s, 10, level);
  ExpectDigits(at.predicted, 20.011904761904761905, "y at 10");
  ExpectDigits(at.mean.low, 19.606597638056069687, "mean low", 13);
  ExpectDigits(at.mean.high, 20.417211885753454123, "mean high", 13);
  ExpectDigits(at.observation.low, 19.413050821006482842, "new low", 13);
  ExpectDigits(at.observation.high, 20.610758702803040968, "new high", 13);
}

// z = (x/n - p0)/√(p0(1-p0)/n), zc = √2·erfinv(level); Wilson and Wald as in the header.
TEST(InferenceTestsTest, OneProportion) {
  struct Case {
    double x, n;
    const char *p0, *level;
    double z, twoSided, below, above, wilsonLow, wilsonHigh, waldLow, waldHigh;
  };
  for (const Case& c : {
           Case{520, 1000, "0,5", "0,95", 1.2649110640673517328, 0.20590321073206830887,
                0.89704839463396584557, 0.10295160536603415443, 0.48901772465751902272,
                0.55082920500305877232, 0.48903505011072593647, 0.55096494988927406353},
           // No success: Wilson still reaches above 0, Wald collapses to a point.
           Case{0, 20, "0,1", "0,95", -1.4907119849998597976, 0.13603712811414361581,
                0.068018564057071807904, 0.9319814359429281921, 0, 0.16112515805281938715, 0, 0},
           // Wald passes 1; Wilson does not.
           Case{7, 10, "0,3", "0,99", 2.7602622373694168712, 0.0057754980893052130719,
                0.99711225095534739346, 0.0028877490446526065359, 0.32002467920110251439,
                0.92043368347693422675, 0.32672687128398122809, 1.0732731287160187719},
       }) {
    const ZTest z = ProportionZTest(c.x, c.n, *ReadProbability(c.p0));
    ExpectDigits(z.z, c.z, "z");
    ExpectPValues(z.p, c.twoSided, c.below, c.above);
    const DecimalProbability level = *ReadProbability(c.level);
    const Interval wilson = WilsonInterval(c.x, c.n, level);
    EXPECT_EQ(wilson.low == 0, c.wilsonLow == 0);
    ExpectDigits(wilson.low, c.wilsonLow, "Wilson low");
    ExpectDigits(wilson.high, c.wilsonHigh, "Wilson high");
    const Interval wald = NormalProportionInterval(c.x, c.n, level);
    EXPECT_NEAR(wald.low, c.waldLow, 1e-15);
    ExpectDigits(wald.high, c.waldHigh, "Wald high");
  }
}

}  // namespace
}  // namespace tarmelon::statistics
