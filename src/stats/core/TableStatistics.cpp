#include "TableStatistics.h"

#include <algorithm>
#include <cmath>

#include "CompensatedSum.h"

namespace tarmelon::statistics {
namespace {

// Compensated, so that a table of mixed magnitudes keeps its small values.
double Sum(std::span<const double> values, bool squares = false) {
  CompensatedSum sum;
  for (double v : values) sum.Add(squares ? v * v : v);
  return sum.Total();
}

std::vector<double> Modes(std::span<const double> sorted, int& count) {
  std::vector<double> modes;
  std::size_t best = 1;
  for (std::size_t i = 0; i < sorted.size();) {
    std::size_t j = i;
    while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
    const std::size_t run = j - i;
    if (run > best) {
      best = run;
      modes.clear();
    }
    if (run == best && best > 1) modes.push_back(sorted[i]);
    i = j;
  }
  count = modes.empty() ? 0 : static_cast<int>(best);
  return modes;
}

}  // namespace

double Quantile(std::span<const double> sorted, double p) {
  const double h = static_cast<double>(sorted.size() - 1) * p;
  const auto below = static_cast<std::size_t>(std::floor(h));
  if (below + 1 >= sorted.size()) return sorted.back();
  return sorted[below] + (h - static_cast<double>(below)) * (sorted[below + 1] - sorted[below]);
}

TableSummary Summarise(std::span<const double> values) {
  TableSummary s;
  s.sorted.assign(values.begin(), values.end());
  std::sort(s.sorted.begin(), s.sorted.end());
  const std::vector<double>& sorted = s.sorted;
  s.count = static_cast<int>(sorted.size());
  const auto n = static_cast<double>(sorted.size());
  s.sum = Sum(sorted);
  s.minimum = sorted.front();
  s.maximum = sorted.back();
  s.range = s.maximum - s.minimum;
  s.mean = std::clamp(s.sum / n, s.minimum, s.maximum);
  s.median = Quantile(sorted, 0.5);
  s.modes = Modes(sorted, s.modeCount);
  // Two passes, with the first pass's rounding taken out again. The squares of values near
  // the smallest double underflow: the deviations are scaled by a power of two near the
  // largest value, exactly, and the results scaled back.
  const double largest = std::max(std::fabs(s.minimum), std::fabs(s.maximum));
  const int exponent = largest == 0 ? 0 : std::ilogb(largest);
  std::vector<double> scaled;
  for (double v : sorted) scaled.push_back(std::ldexp(v - s.mean, -exponent));
  const double deviations = Sum(scaled);
  const double squares = std::max(0.0, Sum(scaled, true) - deviations * deviations / n);
  s.populationVariance = std::ldexp(squares / n, 2 * exponent);
  s.populationDeviation = std::ldexp(std::sqrt(squares / n), exponent);
  if (sorted.size() > 1) {
    s.sampleVariance = std::ldexp(squares / (n - 1), 2 * exponent);
    const double deviation = std::sqrt(squares / (n - 1));
    s.sampleDeviation = std::ldexp(deviation, exponent);
    // A mean so near 0 that the ratio (or its percentage) overflows has none either.
    const double mean = std::ldexp(s.mean, -exponent);
    const double ratio = mean != 0 ? deviation / std::fabs(mean) : 0;
    if (mean != 0 && std::isfinite(ratio * 100)) s.variation = ratio;
  }
  s.firstQuartile = Quantile(sorted, 0.25);
  s.thirdQuartile = Quantile(sorted, 0.75);
  return s;
}

}  // namespace tarmelon::statistics
