// The interval and the t-test against mpmath at 40 digits: the sample 2,1 2,4 1,9 2,8 2,5
// 2,2 2,6 2,3 (n = 8, mean 2,35, s = 0,28784916685156977738), t and z from mp.findroot on
// mp.betainc and from mp.erfinv, the p-values from mp.betainc(7/2, 1/2, 0, 7/(7+t^2))/2.
#include <gtest/gtest.h>

#include <cmath>

#include "MeanInference.h"
#include "StrdData.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {
namespace {

// s² = 0,58 / 7, exactly.
const Sample kSample{8, DecimalRational("2,35"), Rational(58, 700)};

TEST(MeanInferenceTest, ConfidenceIntervals) {
  struct Case {
    const char* level;
    std::optional<Rational> sigma;
    double critical, low, high;
  };
  for (const Case& c :
       {Case{"0,95", std::nullopt, 2.3646242515927853417, 2.1093520742384059811,
             2.5906479257615940189},
        {"0,99", std::nullopt, 3.4994832973504939201, 1.9938574136345420559, 2.7061425863654579441},
        {"0,95", Rational(3, 10), 1.9599639845400542355, 2.1421144263475483082,
         2.5578855736524516918}}) {
    const MeanInterval got = ConfidenceInterval(kSample, *ReadProbability(c.level), c.sigma);
    EXPECT_NEAR(got.critical, c.critical, c.critical * 1e-12) << c.level;
    EXPECT_NEAR(got.low, c.low, c.low * 1e-12) << c.level;
    EXPECT_NEAR(got.high, c.high, c.high * 1e-12) << c.level;
  }
}

TEST(MeanInferenceTest, OneSampleTTestAgainstTwo) {
  const TTest got = OneSampleTTest(kSample, 2);
  EXPECT_EQ(NumberText(got.t), "3,43912579108362");
  EXPECT_NEAR(got.t, 3.4391257910836224201, 3.44e-12);
  EXPECT_EQ(got.freedom, 7);
  EXPECT_NEAR(std::exp(got.p.logTwoSided), 0.010850046033851680424, 0.0109e-12);
  EXPECT_NEAR(std::exp(got.p.logBelow), 0.99457497698307415979, 1e-12);
  EXPECT_NEAR(std::exp(got.p.logAbove), 0.0054250230169258402121, 0.00543e-12);
  // The other side: the tails swap, the two-sided value stays.
  const TTest mirrored = OneSampleTTest(Sample{8, DecimalRational("1,65"), kSample.variance}, 2);
  EXPECT_NEAR(std::exp(mirrored.p.logBelow), 0.0054250230169258402121, 0.00543e-12);
  EXPECT_NEAR(mirrored.p.logTwoSided, got.p.logTwoSided, 1e-12);
}

// Michelso against 299,79, near its mean: a t computed in doubles loses three digits. The
// reference, from fractions and mpmath (mp.dps = 50): (x̄ - 299,79) / sqrt(s²/n) of the
// exact decimals = 7,89767970510812241.
TEST(MeanInferenceTest, TNearTheMeanToEveryDigit) {
  const TableSummary s = Summarise(kMichelso);
  const Sample sample{s.count, s.mean.RationalPart(), s.sampleVariance->RationalPart()};
  EXPECT_EQ(NumberText(OneSampleTTest(sample, DecimalRational("299,79")).t), "7,89767970510812");
}

}  // namespace
}  // namespace tarmelon::statistics
