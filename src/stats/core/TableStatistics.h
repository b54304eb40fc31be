// The statistics of a table of values, exact from the decimals of its values (ValueRational):
// each figure is rounded only when it is shown.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Exact.h"

namespace tarmelon::statistics {

struct TableSummary {
  std::vector<double> sorted;  // the values in ascending order
  int count = 0;
  double minimum = 0, maximum = 0;
  Exact sum, range, mean, median;
  // Every value that occurs most often, in ascending order; none when no value occurs
  // more than once.
  std::vector<double> modes;
  int modeCount = 0;  // how often each mode occurs
  Exact populationVariance, populationDeviation;
  // Need two values or more.
  std::optional<Exact> sampleVariance, sampleDeviation;
  // Linear interpolation between order statistics: the quartile p of x(1) <= ... <= x(n)
  // stands at position h = 1 + (n-1) p, x(floor h) + (h - floor h) (x(floor h + 1) - x(floor h)).
  Exact firstQuartile, thirdQuartile, interquartileRange;
  // The sample standard deviation over the absolute value of the mean; needs both, and a
  // mean not so near 0 that the ratio (as a percentage) overflows a double.
  std::optional<Exact> variation;
  // s / sqrt(n); needs two values.
  std::optional<Exact> standardError;
  // Sample-adjusted, as a spreadsheet's SKEW and KURT (excess kurtosis), with z = (x - mean)/s:
  //   skewness = n/((n-1)(n-2)) sum z^3                                  (n >= 3)
  //   kurtosis = n(n+1)/((n-1)(n-2)(n-3)) sum z^4 - 3(n-1)^2/((n-2)(n-3))  (n >= 4)
  // Neither when all values are equal.
  std::optional<Exact> skewness, kurtosis;
  // For positive values only: the n-th root of the product, and n over the sum of 1/x.
  std::optional<double> geometricMean;
  std::optional<Exact> harmonicMean;
};

// Values are finite and at most kTableValueLimit in size.
inline constexpr double kTableValueLimit = 1e100;

// For a table of one value or more.
TableSummary Summarise(std::span<const double> values);

// The quartile p (0 <= p <= 1, the double exactly) of sorted values, by the interpolation above.
Exact Quantile(std::span<const double> sorted, double p);
// The same for a percentage (0 <= percent <= 100) taken as the decimal it was typed as: the
// 30th percentile of 11 values is x(4).
Exact Percentile(std::span<const double> sorted, double percent);

}  // namespace tarmelon::statistics
