/*
 * Fits the least-squares line in rational arithmetic and derives a slope test and response
 * intervals from it. LineOf gathers the coefficients, Sxx and the residual variance, and both
 * public functions start from that one result. Doubles enter with the degrees of freedom and the
 * quantile of Student's t, after the variances are formed.
 */
#include "SlopeInference.h"

#include <vector>

#include "ExactData.h"
#include "SamplingDistributions.h"

namespace tarmelon::statistics {
namespace {

// The line and its residual variance, exact.
struct Line {
  Rational n, meanX, sxx, a, b, residual;  // residual: se² = SSE / (n - 2)
};

Line LineOf(std::span<const Pair> pairs) {
  std::vector<Rational> x, y;
  for (const Pair& p : pairs) {
    x.push_back(ValueRational(p.x));
    y.push_back(ValueRational(p.y));
  }
  Line l;
  l.n = Rational(static_cast<long>(pairs.size()));
  l.meanX = ExactMean(x);
  l.sxx = CentredProducts(x, x);
  const Rational sxy = CentredProducts(x, y), syy = CentredProducts(y, y);
  l.b = sxy / l.sxx;
  l.a = ExactMean(y) - l.b * l.meanX;
  // Syy - b·Sxy is the SSE without a second pass over the pairs. For (1,1), (2,2), (3,2): Sxx = 2,
  // Sxy = 1, Syy = 2/3, so b = 1/2, SSE = 1/6, and over n - 2 = 1 the variance is 1/6.
  l.residual = (syy - l.b * sxy) / (l.n - 2);
  return l;
}

double Critical(const Line& l, const DecimalProbability& level) {
  return StudentQuantile(UpperOfLevel(level), l.n.get_d() - 2);
}

}  // namespace

SlopeTest TestSlope(std::span<const Pair> pairs, const DecimalProbability& level) {
  const Line l = LineOf(pairs);
  const double freedom = l.n.get_d() - 2, critical = Critical(l, level);
  const Rational slopeVariance = l.residual / l.sxx;
  // n is a Rational, so 1 / n is an exact fraction and not an integer division that gives 0.
  const Rational interceptVariance = l.residual * (1 / l.n + l.meanX * l.meanX / l.sxx);
  const Exact t = Exact::OverRoot(l.b, slopeVariance);
  return {t, freedom, PValuesFrom(StudentTails(t, freedom)),
          IntervalAround(l.a, critical, interceptVariance),
          IntervalAround(l.b, critical, slopeVariance)};
}

ResponseIntervals ResponseAt(std::span<const Pair> pairs, double x,
                             const DecimalProbability& level) {
  const Line l = LineOf(pairs);
  const double critical = Critical(l, level);
  const Rational at = ValueRational(x), away = at - l.meanX;
  const Rational predicted = l.a + l.b * at;
  const Rational meanVariance = l.residual * (1 / l.n + away * away / l.sxx);
  // A new observation scatters about the line by the residual variance on top of the error of the
  // mean, so its interval has the same centre but a larger variance.
  return {predicted, IntervalAround(predicted, critical, meanVariance),
          IntervalAround(predicted, critical, Rational(meanVariance + l.residual))};
}

}  // namespace tarmelon::statistics
