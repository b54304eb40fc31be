// The statistics of small tables whose answers are known by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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
