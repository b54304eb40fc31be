/*
 * Turns doubles back into the decimals they stand for and builds sums, means and central moments
 * from them as rationals, so no step rounds.
 */
#include "ExactData.h"

namespace tarmelon::statistics {

std::vector<Rational> ExactValues(std::span<const double> values) {
  std::vector<Rational> exact;
  exact.reserve(values.size());
  for (double v : values) exact.push_back(ValueRational(v));
  return exact;
}

Rational ExactSum(std::span<const Rational> values) {
  Rational sum = 0;
  for (const Rational& v : values) sum += v;
  return sum;
}

Rational ExactMean(std::span<const Rational> values) {
  return ExactSum(values) / static_cast<long>(values.size());
}

// The loop runs over x and indexes y alongside it, so y must not be shorter.
Rational CentredProducts(std::span<const Rational> x, std::span<const Rational> y) {
  const Rational meanX = ExactMean(x), meanY = ExactMean(y);
  Rational sum = 0;
  for (std::size_t i = 0; i < x.size(); ++i) sum += (x[i] - meanX) * (y[i] - meanY);
  return sum;
}

// Multiplying keeps the sign of odd powers: for 1, 2, 6 and power 3 the mean is 3 and the sum is
// -8 - 1 + 27 = 18.
Rational CentredPowers(std::span<const Rational> values, int power) {
  const Rational mean = ExactMean(values);
  Rational sum = 0;
  for (const Rational& v : values) {
    const Rational d = v - mean;
    Rational term = d;
    for (int i = 1; i < power; ++i) term *= d;
    sum += term;
  }
  return sum;
}

Rational SampleVariance(std::span<const Rational> values) {
  return CentredPowers(values, 2) / static_cast<long>(values.size() - 1);
}

}  // namespace tarmelon::statistics
