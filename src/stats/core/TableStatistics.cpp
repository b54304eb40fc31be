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

// The product kept as a mantissa and a power of two, so that no value's size overflows it.
std::optional<double> GeometricMean(std::span<const double> sorted) {
  if (sorted.front() <= 0) return std::nullopt;
  double mantissa = 1;
  long long exponent = 0;
  for (double v : sorted) {
    int e = 0, m = 0;
    mantissa = std::frexp(mantissa * std::frexp(v, &e), &m);
    exponent += e + m;
  }
  const auto n = static_cast<long long>(sorted.size());
  const long long whole = exponent >= 0 ? exponent / n : -((-exponent + n - 1) / n);
  const double rest = static_cast<double>(exponent - whole * n) / static_cast<double>(n);
  return std::ldexp(std::pow(mantissa, 1.0 / static_cast<double>(n)) * std::exp2(rest),
                    static_cast<int>(whole));
}

// Relative to the smallest value, so that the reciprocal of a tiny value does not overflow.
std::optional<double> HarmonicMean(std::span<const double> sorted) {
  const double smallest = sorted.front();
  if (smallest <= 0) return std::nullopt;
  CompensatedSum shares;
  for (double v : sorted) shares.Add(smallest / v);
  return smallest * (static_cast<double>(sorted.size()) / shares.Total());
}

// From the deviations scaled by a power of two, less their own mean, and the scaled variance.
void Shape(std::span<const double> deviations, double variance, TableSummary& s) {
  const auto n = static_cast<double>(deviations.size());
  if (deviations.size() < 3 || variance == 0) return;
  const double shift = Sum(deviations) / n, deviation = std::sqrt(variance);
  CompensatedSum cubes, fourths;
  for (double d : deviations) {
    const double z = (d - shift) / deviation;
    cubes.Add(z * z * z);
    fourths.Add(z * z * z * z);
  }
  s.skewness = n / ((n - 1) * (n - 2)) * cubes.Total();
  if (deviations.size() < 4) return;
  s.kurtosis = n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * fourths.Total() -
               3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
}

double At(std::span<const double> sorted, double h) {
  const auto below = static_cast<std::size_t>(std::floor(h));
  if (below + 1 >= sorted.size()) return sorted.back();
  return sorted[below] + (h - static_cast<double>(below)) * (sorted[below + 1] - sorted[below]);
}

}  // namespace

double Percentile(std::span<const double> sorted, double percent) {
  return At(sorted, static_cast<double>(sorted.size() - 1) * percent / 100);
}

double Quantile(std::span<const double> sorted, double p) {
  return At(sorted, static_cast<double>(sorted.size() - 1) * p);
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
    s.standardError = std::ldexp(deviation / std::sqrt(n), exponent);
    Shape(scaled, squares / (n - 1), s);
  }
  s.geometricMean = GeometricMean(sorted);
  s.harmonicMean = HarmonicMean(sorted);
  s.firstQuartile = Quantile(sorted, 0.25);
  s.thirdQuartile = Quantile(sorted, 0.75);
  return s;
}

}  // namespace tarmelon::statistics
