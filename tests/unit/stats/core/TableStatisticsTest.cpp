// The statistics of small tables whose answers are known by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StrdData.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {
namespace {

TEST(TableStatisticsTest, EightValues) {
  const std::vector<double> values = {5, 2, 9, 4, 4, 7, 4, 5};
  const TableSummary s = Summarise(values);
  EXPECT_EQ(s.count, 8);
  EXPECT_EQ(s.sum, 40);
  EXPECT_EQ(s.minimum, 2);
  EXPECT_EQ(s.maximum, 9);
  EXPECT_EQ(s.range, 7);
  EXPECT_EQ(s.mean, 5);
  EXPECT_EQ(s.median, 4.5);
  EXPECT_EQ(s.modes, std::vector<double>{4});
  EXPECT_EQ(s.modeCount, 3);
  EXPECT_EQ(s.populationVariance, 4);  // 32 / 8
  EXPECT_EQ(s.populationDeviation, 2);
  ASSERT_TRUE(s.sampleVariance.has_value());
  EXPECT_DOUBLE_EQ(*s.sampleVariance, 32.0 / 7);
  EXPECT_DOUBLE_EQ(*s.sampleDeviation, std::sqrt(32.0 / 7));
  // Sorted 2 4 4 4 5 5 7 9: positions 2.75 and 6.25.
  EXPECT_EQ(s.firstQuartile, 4);
  EXPECT_EQ(s.thirdQuartile, 5.5);
  ASSERT_TRUE(s.variation.has_value());
  EXPECT_DOUBLE_EQ(*s.variation, std::sqrt(32.0 / 7) / 5);
}

TEST(TableStatisticsTest, OneValue) {
  const std::vector<double> values = {7.5};
  const TableSummary s = Summarise(values);
  EXPECT_EQ(s.count, 1);
  EXPECT_EQ(s.mean, 7.5);
  EXPECT_EQ(s.median, 7.5);
  EXPECT_EQ(s.range, 0);
  EXPECT_TRUE(s.modes.empty()) << "a value that occurs once is no mode";
  EXPECT_EQ(s.populationVariance, 0);
  EXPECT_FALSE(s.sampleVariance.has_value());
  EXPECT_FALSE(s.sampleDeviation.has_value());
  EXPECT_FALSE(s.variation.has_value());
  EXPECT_EQ(s.firstQuartile, 7.5);
  EXPECT_EQ(s.thirdQuartile, 7.5);
}

TEST(TableStatisticsTest, ModesAllOrNone) {
  struct Case {
    std::vector<double> values;
    std::vector<double> modes;
    int count;
  };
  for (const Case& c : {Case{{3, 1, 2, 3, 1}, {1, 3}, 2},
                        {{1, 2, 3, 4}, {}, 0},
                        {{5, 5, 5}, {5}, 3},
                        {{2, 2, 1, 1}, {1, 2}, 2},
                        {{-0.5, 0.25, 0.25, 8, 8, 8}, {8}, 3}}) {
    const TableSummary s = Summarise(c.values);
    EXPECT_EQ(s.modes, c.modes);
    EXPECT_EQ(s.modeCount, c.count);
  }
}

TEST(TableStatisticsTest, LargeOffsetsLoseNothing) {
  // A one-pass variance of these loses every digit.
  const std::vector<double> values = {1e9 + 1, 1e9 + 2, 1e9 + 3};
  const TableSummary s = Summarise(values);
  EXPECT_EQ(s.mean, 1e9 + 2);
  EXPECT_EQ(*s.sampleVariance, 1);
  EXPECT_DOUBLE_EQ(s.populationVariance, 2.0 / 3);
  // Values far apart in size: the small one survives in the sum.
  const std::vector<double> mixed = {1e17, 1, -1e17, 1};
  EXPECT_EQ(Summarise(mixed).sum, 2);
}

TEST(TableStatisticsTest, TinyValuesKeepTheirSpread) {
  struct Case {
    std::vector<double> values;
    double deviation;  // sample
  };
  // Their squares underflow; 1, 2 and 3 times the smallest subnormal have s = that value.
  for (const Case& c : {Case{{1e-200, 2e-200, 3e-200}, 1e-200},
                        {{1e-160, 2e-160, 3e-160}, 1e-160},
                        {{5e-324, 1e-323, 1.5e-323}, 5e-324}}) {
    const TableSummary s = Summarise(c.values);
    EXPECT_DOUBLE_EQ(*s.sampleDeviation, c.deviation) << c.deviation;
    EXPECT_DOUBLE_EQ(s.populationDeviation, c.deviation * std::sqrt(2.0 / 3)) << c.deviation;
    ASSERT_TRUE(s.variation.has_value()) << c.deviation;
    EXPECT_DOUBLE_EQ(*s.variation, 0.5) << c.deviation;
  }
  EXPECT_DOUBLE_EQ(*Summarise(std::vector<double>{1e-150, 3e-150}).sampleVariance, 2e-300);
}

TEST(TableStatisticsTest, NoVariationAroundAZeroMean) {
  const std::vector<double> values = {-1, 1};
  const TableSummary s = Summarise(values);
  EXPECT_EQ(s.mean, 0);
  EXPECT_FALSE(s.variation.has_value());
  EXPECT_EQ(*s.sampleVariance, 2);
  // Nor around a mean so small that the ratio would be infinite.
  const std::vector<double> huge = {1e100, -1e100, 1e-300};
  EXPECT_FALSE(Summarise(huge).variation.has_value());
  EXPECT_TRUE(std::isfinite(*Summarise(huge).sampleDeviation));
}

TEST(TableStatisticsTest, QuantilesByLinearInterpolation) {
  // The spreadsheets' inclusive quartiles of 1 2 3 4: 1.75 and 3.25.
  const std::vector<double> sorted = {1, 2, 3, 4};
  EXPECT_EQ(Quantile(sorted, 0.25), 1.75);
  EXPECT_EQ(Quantile(sorted, 0.5), 2.5);
  EXPECT_EQ(Quantile(sorted, 0.75), 3.25);
  EXPECT_EQ(Quantile(sorted, 0), 1);
  EXPECT_EQ(Quantile(sorted, 1), 4);
}

}  // namespace
}  // namespace tarmelon::statistics

namespace tarmelon::statistics {
namespace {

// References from mpmath at 50 digits, each value taken as the double it is:
//   /usr/bin/python3 with mp.dps = 50; m = sum(x)/n; s = sqrt(sum((x-m)^2)/(n-1)); z = (x-m)/s;
//   se = s/sqrt(n); skew = n/((n-1)(n-2)) sum z^3;
//   kurt = n(n+1)/((n-1)(n-2)(n-3)) sum z^4 - 3(n-1)^2/((n-2)(n-3));
//   gm = exp(sum(log x)/n); hm = n/sum(1/x); printed with nstr(v, 17).
// The kurtoses of the first two tables are also exact rationals: 301/320 and 58319274/5951405.
TEST(TableStatisticsTest, ShapeAndOtherMeansAgainstReferences) {
  struct Case {
    std::vector<double> values;
    double standardError, skewness, kurtosis, geometric, harmonic;
  };
  const double none = std::nan("");
  const Case cases[] = {
      {{5, 2, 9, 4, 4, 7, 4, 5},
       0.75592894601845445,
       0.81848755335679968,
       301.0 / 320,
       4.6032155960467367,
       4.2017507294706128},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 100},
       9.5350231602585353,
       3.1188957452390871,
       58319274.0 / 5951405,
       5.7013316285914567,
       3.5224064186072517},
      // Large offsets: the deviations keep their digits.
      {{1e15 + 1, 1e15 + 2, 1e15 + 4, 1e15 + 8},
       1.5478479684172258,
       1.1376243669576889,
       0.75765595463137996,
       1000000000000003.7,
       1000000000000003.7},
      {{1, 2, 10}, 2.8480012484391771, 1.6523167403329896, none, 2.7144176165949066, 1.875},
      // A product far beyond the largest double, and symmetric: skewness 0 to 1e-13.
      {{1e300, 1e300, 1e-300, 4},
       2.886751345948129e+299,
       0,
       -6,
       1.4142135623730951e+75,
       4.0000000000000001e-300},
      {{0.1, 0.25, 0.7, 1.3, 2.9, 0.05},
       0.44659203356580873,
       1.5937636084546196,
       2.3488708576128363,
       0.38582606815958012,
       0.16419179559500602},
  };
  auto close = [](double got, double want) {
    if (want == 0) return std::fabs(got) < 1e-13;
    return std::fabs(got - want) <= 1e-14 * std::fabs(want);
  };
  for (const Case& c : cases) {
    const TableSummary s = Summarise(c.values);
    const double first = c.values.front();
    ASSERT_TRUE(s.standardError && s.skewness && s.geometricMean && s.harmonicMean) << first;
    EXPECT_PRED2(close, *s.standardError, c.standardError) << first;
    EXPECT_PRED2(close, *s.skewness, c.skewness) << first;
    EXPECT_PRED2(close, *s.geometricMean, c.geometric) << first;
    EXPECT_PRED2(close, *s.harmonicMean, c.harmonic) << first;
    if (std::isnan(c.kurtosis)) {
      EXPECT_FALSE(s.kurtosis.has_value()) << first;
    } else {
      ASSERT_TRUE(s.kurtosis.has_value()) << first;
      EXPECT_PRED2(close, *s.kurtosis, c.kurtosis) << first;
    }
  }
}

TEST(TableStatisticsTest, WhereShapeAndMeansAreNotDefined) {
  const std::vector<double> two = {1, 3};
  const TableSummary s2 = Summarise(two);
  EXPECT_FALSE(s2.skewness.has_value());
  EXPECT_FALSE(s2.kurtosis.has_value());
  EXPECT_EQ(s2.standardError, 1);
  const std::vector<double> one = {4};
  EXPECT_FALSE(Summarise(one).standardError.has_value());
  EXPECT_EQ(Summarise(one).geometricMean, 4);
  const std::vector<double> equal = {2, 2, 2, 2, 2};
  EXPECT_FALSE(Summarise(equal).skewness.has_value());
  EXPECT_FALSE(Summarise(equal).kurtosis.has_value());
  for (const std::vector<double>& notPositive :
       {std::vector<double>{0, 1, 2}, std::vector<double>{-1, 1, 2}}) {
    const TableSummary s = Summarise(notPositive);
    EXPECT_FALSE(s.geometricMean.has_value());
    EXPECT_FALSE(s.harmonicMean.has_value());
  }
  // 1/1e-320 overflows: the harmonic mean is 2.999966601548049e-320 (mpmath), a subnormal.
  const std::vector<double> tiny = {1e-320, 1, 3};
  ASSERT_TRUE(Summarise(tiny).harmonicMean.has_value());
  EXPECT_NEAR(*Summarise(tiny).harmonicMean, 2.999966601548049e-320, 1e-323);
}

TEST(TableStatisticsTest, PercentilesAsTheQuartiles) {
  const std::vector<double> sorted = {2, 4, 4, 4, 5, 5, 7, 9};
  struct Case {
    double percent, value;  // position 1 + 7p/100, by hand
  };
  for (const Case& c : {Case{0, 2},
                        {100, 9},
                        {25, 4},
                        {50, 4.5},
                        {75, 5.5},
                        {90, 7.6},
                        {12.5, 3.75},
                        {10, 3.4},
                        {95, 8.3}}) {
    EXPECT_NEAR(Percentile(sorted, c.percent), c.value, 1e-15) << c.percent;
  }
  // Whole positions are exact: the 30th percentile of 11 values is x(4), the 70th x(8).
  const std::vector<double> eleven = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1};
  EXPECT_EQ(Percentile(eleven, 30), 0.4);
  EXPECT_EQ(Percentile(eleven, 70), 0.8);
  EXPECT_EQ(Percentile(eleven, 25), Quantile(eleven, 0.25));
}

// Every digit shown, against the exact figures of strd_references.py (its MAVRO, LEW and
// MICHELSO lines); the certified sample deviations are 0,000429123454003053, 277,332168044316
// and 0,0790105478190518.
TEST(TableStatisticsTest, StrdSetsToEveryDigit) {
  struct Set {
    const std::vector<double>& values;
    std::vector<std::string>
        texts;  // sum, mean, σ², s², σ, s, Q1, Q3, IQR, CV, SE, skew, kurt, P90
  };
  const Set sets[] = {
      {kMavro,
       {"100,0928", "2,001856", "1,80464E-7", "1,8414693877551E-7", "0,000424810546008453",
        "0,000429123454003053", "2,0015", "2,0021", "0,0006", "0,000214362798324681",
        "0,0000606872208583504", "0,644929481108916", "-0,820523796773244", "2,0026"}},
      {kLew,
       {"-35487", "-177,435", "76528,565775", "76913,1314321608", "276,637968787728",
        "277,332168044316", "-451", "93", "544", "1,56300711834935", "19,6103456665303",
        "-0,050606638756334", "-1,49604979214447", "182,5"}},
      {kMichelso,
       {"29985,24", "299,8524", "0,00618024", "0,00624266666666667", "0,0786145024788684",
        "0,0790105478190518", "299,8075", "299,8925", "0,085", "0,000263498133812008",
        "0,00790105478190518", "-0,0185388637752184", "0,339684598420114", "299,96"}},
  };
  for (const Set& set : sets) {
    const TableSummary s = Summarise(set.values);
    const std::vector<std::string> shown = {NumberText(s.sum),
                                            NumberText(s.mean),
                                            NumberText(s.populationVariance),
                                            NumberText(*s.sampleVariance),
                                            NumberText(s.populationDeviation),
                                            NumberText(*s.sampleDeviation),
                                            NumberText(s.firstQuartile),
                                            NumberText(s.thirdQuartile),
                                            NumberText(s.interquartileRange),
                                            NumberText(*s.variation),
                                            NumberText(*s.standardError),
                                            NumberText(*s.skewness),
                                            NumberText(*s.kurtosis),
                                            NumberText(Percentile(s.sorted, 90))};
    EXPECT_EQ(shown, set.texts) << set.texts[1];
  }
}

TEST(TableStatisticsTest, FiguresOfTypedDecimalsCarryNoBinaryNoise) {
  const std::vector<double> values = {0.1, 0.2, 281.09, 281.1};
  const TableSummary s = Summarise(values);
  EXPECT_EQ(NumberText(s.sum), "562,49");
  EXPECT_EQ(NumberText(Percentile(std::vector<double>{281.09, 281.1}, 50)), "281,095");
  EXPECT_EQ(NumberText(Quantile(std::vector<double>{0.1, 0.2}, 0.5)), "0,15");
}

// Exact figures in lowest terms, as GMP's equality and arithmetic need them. Kurtosis from
// fractions: 1..5 gives -6/5, 1..8 gives -6/5, 1 1 2 3 5 8 gives 75/128.
TEST(TableStatisticsTest, ShapeFiguresInLowestTerms) {
  const struct {
    std::vector<double> values;
    Rational kurtosis;
  } cases[] = {{{1, 2, 3, 4, 5}, Rational(-6, 5)},
               {{1, 2, 3, 4, 5, 6, 7, 8}, Rational(-6, 5)},
               {{1, 1, 2, 3, 5, 8}, Rational(75, 128)}};
  for (const auto& c : cases) {
    const TableSummary s = Summarise(c.values);
    ASSERT_TRUE(s.kurtosis && s.kurtosis->IsRational());
    EXPECT_EQ(s.kurtosis->RationalPart(), c.kurtosis) << c.values.size();
  }
}

// The n-th root of the exact product, and n over the exact sum of 1/x. Mavro's from
// fractions and mpmath (mp.dps = 60): root(product, 50) and 50 / sum(1/x).
TEST(TableStatisticsTest, OtherMeansExact) {
  const TableSummary mavro = Summarise(kMavro);
  EXPECT_EQ(NumberText(*mavro.geometricMean), "2,00185595492982");
  EXPECT_EQ(NumberText(*mavro.geometricMean, 17), "2,0018559549298153");
  EXPECT_EQ(NumberText(*mavro.harmonicMean), "2,00185590986362");
  EXPECT_EQ(NumberText(*Summarise(std::vector<double>{2, 8}).geometricMean), "4");
  EXPECT_EQ(NumberText(*Summarise(std::vector<double>{0.1, 1000, 10}).geometricMean), "10");
  EXPECT_EQ(NumberText(*Summarise(std::vector<double>{1, 2}).geometricMean), "1,4142135623731");
}

}  // namespace
}  // namespace tarmelon::statistics
