// The statistics of a table of values.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace tarmelon::statistics {

struct TableSummary {
  std::vector<double> sorted;  // the values in ascending order
  int count = 0;
  double sum = 0, minimum = 0, maximum = 0, range = 0, mean = 0, median = 0;
  // Every value that occurs most often, in ascending order; none when no value occurs
  // more than once.
  std::vector<double> modes;
  int modeCount = 0;  // how often each mode occurs
  double populationVariance = 0, populationDeviation = 0;
  // Need two values or more.
  std::optional<double> sampleVariance, sampleDeviation;
  // Linear interpolation between order statistics: the quartile p of x(1) <= ... <= x(n)
  // stands at position h = 1 + (n-1) p, x(floor h) + (h - floor h) (x(floor h + 1) - x(floor h)).
  double firstQuartile = 0, thirdQuartile = 0;
  // The sample standard deviation over the absolute value of the mean; needs both, and a
  // mean not so near 0 that the ratio overflows.
  std::optional<double> variation;
  // s / sqrt(n); needs two values.
  std::optional<double> standardError;
  // Sample-adjusted, as a spreadsheet's SKEW and KURT (excess kurtosis), with z = (x - mean)/s:
  //   skewness = n/((n-1)(n-2)) sum z^3                                  (n >= 3)
  //   kurtosis = n(n+1)/((n-1)(n-2)(n-3)) sum z^4 - 3(n-1)^2/((n-2)(n-3))  (n >= 4)
  // Neither when all values are equal.
  std::optional<double> skewness, kurtosis;
  // For positive values only: the n-th root of the product, and n over the sum of 1/x.
  std::optional<double> geometricMean, harmonicMean;
};

// Values are finite and at most kTableValueLimit in size, so no sum or square overflows.
inline constexpr double kTableValueLimit = 1e100;

// For a table of one value or more.
TableSummary Summarise(std::span<const double> values);

// The quartile p (0 <= p <= 1) of sorted values, by the interpolation above.
double Quantile(std::span<const double> sorted, double p);
// The same for a percentage (0 <= percent <= 100), with its position exact where it is whole:
// the 30th percentile of 11 values is x(4).
double Percentile(std::span<const double> sorted, double percent);

}  // namespace tarmelon::statistics
