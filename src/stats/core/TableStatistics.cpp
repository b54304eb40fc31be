/*
 * Computes the summary figures of one table of values. Summarise sorts a copy, turns it into
 * rationals in the same order, and the helpers read either form, relying on the ascending order
 * for extremes, modes and quantiles. The sum of squared deviations is formed once and serves both
 * variances, from which the deviations, variation, standard error and shape figures follow.
 * Figures that need more values or a nonzero spread or mean stay empty when the table does not
 * provide them.
 */
#include "TableStatistics.h"

#include <algorithm>
#include <cmath>

#include "ExactData.h"

namespace tarmelon::statistics {
namespace {

// Walks the runs of equal values. In 2 2 3 5 5 the first run sets best to 2 and stores 2, the
// single 3 is passed over, and the run of 5 ties and is added: modes 2 and 5, count 2.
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
    // Runs of length 1 tie with the initial best, so best > 1 keeps a table without repeats from
    // listing all its values as modes.
    if (run == best && best > 1) modes.push_back(sorted[i]);
    i = j;
  }
  count = modes.empty() ? 0 : static_cast<int>(best);
  return modes;
}

// The n-th root of the exact product.
std::optional<Exact> GeometricMean(std::span<const Rational> sorted) {
  if (sorted.front() <= 0) return std::nullopt;
  Rational product = 1;
  for (const Rational& v : sorted) product *= v;
  return Exact::NthRoot(product, sorted.size());
}

std::optional<Exact> HarmonicMean(std::span<const Rational> sorted) {
  // The smallest value comes first, so this one test rules out zeros, which would divide by zero
  // below, and negatives.
  if (sorted.front() <= 0) return std::nullopt;
  Rational shares = 0;
  for (const Rational& v : sorted) shares += 1 / v;
  return Exact(Rational(static_cast<long>(sorted.size()) / shares));
}

// Skewness and kurtosis from the central sums of powers 3 and 4 and the sample variance.
void Shape(std::span<const Rational> values, const Rational& variance, TableSummary& s) {
  const long n = static_cast<long>(values.size());
  // An equal-valued table has variance 0, which is a divisor below; both figures then stay empty.
  if (n < 3 || variance == 0) return;
  // n/((n-1)(n-2)) Σd³ / s³, with s³ = s² √s².
  const Rational cubes = CentredPowers(values, 3) * n / ((n - 1) * (n - 2));
  // Dividing by the variance first leaves a single square root, which OverRoot takes.
  s.skewness = Exact::OverRoot(cubes / variance, variance);
  if (n < 4) return;
  const Rational fourths = CentredPowers(values, 4) / (variance * variance);
  // A quotient, not Rational(p, q): GMP's arithmetic and equality need the lowest terms.
  s.kurtosis = Exact(Rational(fourths * n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) -
                              Rational(3 * (n - 1) * (n - 1)) / ((n - 2) * (n - 3))));
}

// x(j) + f (x(j+1) - x(j)) at the 0-based position h = j + f.
Exact At(std::span<const double> sorted, const Rational& h) {
  const mpz_class below = Floor(h);
  const auto j = static_cast<std::size_t>(below.get_ui());
  const Rational low = ValueRational(sorted[std::min(j, sorted.size() - 1)]);
  // At the last position (p = 1, or a single value) there is no next value to interpolate towards.
  if (j + 1 >= sorted.size()) return low;
  return Exact(Rational(low + (h - below) * (ValueRational(sorted[j + 1]) - low)));
}

}  // namespace

Exact Percentile(std::span<const double> sorted, double percent) {
  // A percentage such as 0.1 has no exact double, so it is read as a decimal. With 11 values and
  // 30, h = 10·30/100 = 3 exactly, and no fraction pulls the result towards a neighbour.
  return At(sorted, static_cast<long>(sorted.size() - 1) * ValueRational(percent) / 100);
}

Exact Quantile(std::span<const double> sorted, double p) {
  // Takes the double as it is; the 0.25, 0.5 and 0.75 that Summarise passes are exact in binary.
  return At(sorted, static_cast<long>(sorted.size() - 1) * Rational(p));
}

TableSummary Summarise(std::span<const double> values) {
  TableSummary s;
  s.sorted.assign(values.begin(), values.end());
  std::sort(s.sorted.begin(), s.sorted.end());
  const std::vector<double>& sorted = s.sorted;
  const std::vector<Rational> exact = ExactValues(sorted);
  const long n = static_cast<long>(sorted.size());
  s.count = static_cast<int>(n);
  const Rational sum = ExactSum(exact), mean = sum / n;
  s.sum = sum;
  s.mean = mean;
  s.minimum = sorted.front();
  s.maximum = sorted.back();
  s.range = Rational(exact.back() - exact.front());
  s.median = Quantile(sorted, 0.5);
  s.modes = Modes(sorted, s.modeCount);
  const Rational squares = CentredPowers(exact, 2);
  s.populationVariance = Rational(squares / n);
  s.populationDeviation = Exact::Root(squares / n);
  if (n > 1) {
    const Rational variance = squares / (n - 1);
    s.sampleVariance = variance;
    s.sampleDeviation = Exact::Root(variance);
    if (mean != 0) {
      // Squaring the mean under the root drops its sign, so the ratio is never negative.
      const Exact ratio = Exact::Root(variance / (mean * mean));
      if (std::isfinite(ratio.Nearest() * 100)) s.variation = ratio;
    }
    s.standardError = Exact::Root(variance / n);
    Shape(exact, variance, s);
  }
  s.geometricMean = GeometricMean(exact);
  s.harmonicMean = HarmonicMean(exact);
  s.firstQuartile = Quantile(sorted, 0.25);
  s.thirdQuartile = Quantile(sorted, 0.75);
  // Quartiles are interpolated between rationals and carry no root, so their rational parts are
  // their whole values.
  s.interquartileRange = Rational(s.thirdQuartile.RationalPart() - s.firstQuartile.RationalPart());
  return s;
}

}  // namespace tarmelon::statistics
