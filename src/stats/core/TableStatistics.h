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
};

// Values are finite and at most kTableValueLimit in size, so no sum or square overflows.
inline constexpr double kTableValueLimit = 1e100;

// For a table of one value or more.
TableSummary Summarise(std::span<const double> values);

// The quartile p (0 <= p <= 1) of sorted values, by the interpolation above.
double Quantile(std::span<const double> sorted, double p);

}  // namespace tarmelon::statistics
