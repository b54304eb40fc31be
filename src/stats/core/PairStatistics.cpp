/*
 * Turns the pairs into exact rationals and builds the figures from two means and three centred
 * sums of products, returning at the first stage the data cannot support, so later fields stay
 * empty.
 */
#include "PairStatistics.h"

#include <vector>

#include "ExactData.h"

namespace tarmelon::statistics {

PairSummary SummarisePairs(std::span<const Pair> pairs) {
  PairSummary s;
  const long n = static_cast<long>(pairs.size());
  s.count = static_cast<int>(n);
  std::vector<Rational> x, y;
  for (const Pair& p : pairs) {
    x.push_back(ValueRational(p.x));
    y.push_back(ValueRational(p.y));
  }
  const Rational meanX = ExactMean(x), meanY = ExactMean(y);
  s.meanX = meanX;
  s.meanY = meanY;
  if (n < 2) return s;
  const Rational xx = CentredProducts(x, x), yy = CentredProducts(y, y);
  const Rational xy = CentredProducts(x, y);
  s.deviationX = Exact::Root(xx / (n - 1));
  s.deviationY = Exact::Root(yy / (n - 1));
  s.covariance = Rational(xy / (n - 1));
  if (xx == 0) return s;
  // Equal y values leave r undefined, yet the line still exists, with slope 0.
  if (yy != 0) {
    s.correlation = Exact::OverRoot(xy, xx * yy);
    s.determination = Rational(xy * xy / (xx * yy));
  }
  // For (1, 2), (2, 2), (3, 5): xx = 2 and xy = 3, so b = 1,5 and a = 3 - 1,5·2 = 0.
  const Rational slope = xy / xx;
  s.slope = slope;
  s.intercept = Rational(meanY - slope * meanX);
  // With two points the divisor n - 2 would be zero.
  if (n < 3) return s;
  // Σ(y - a - b·x)² = Syy - Sxy²/Sxx, exactly.
  const Rational residual = (yy - xy * xy / xx) / (n - 2);
  s.residualDeviation = Exact::Root(residual);
  s.slopeError = Exact::Root(residual / xx);
  s.interceptError = Exact::Root(residual * (Rational(1, n) + meanX * meanX / xx));
  return s;
}

Exact PredictY(const PairSummary& summary, double x) {
  // SummarisePairs sets both from plain rationals, so RationalPart is their whole value.
  return Exact(Rational(summary.intercept->RationalPart() +
                        summary.slope->RationalPart() * ValueRational(x)));
}

}  // namespace tarmelon::statistics
