/*
 * Compares the two columns of a pairs table through their means or their variances. The three
 * t-tests differ in the variance and the degrees of freedom they work out; StudentOf then turns
 * these into the statistic, p-values and interval in the same way. The F test goes its own way
 * with the ratio of the sample variances.
 */
#include "TwoSampleTests.h"

#include <vector>

#include "ExactData.h"
#include "SamplingDistributions.h"

namespace tarmelon::statistics {
namespace {

struct Columns {
  std::vector<Rational> x, y;
  Rational n;
};

Columns ColumnsOf(std::span<const Pair> pairs) {
  Columns c;
  for (const Pair& p : pairs) {
    c.x.push_back(ValueRational(p.x));
    c.y.push_back(ValueRational(p.y));
  }
  c.n = Rational(static_cast<long>(pairs.size()));
  return c;
}

// x - y, in the same direction as the difference of means in the other tests, so the signs of t
// agree in meaning.
std::vector<Rational> Differences(const Columns& c) {
  std::vector<Rational> d;
  for (std::size_t i = 0; i < c.x.size(); ++i) d.push_back(c.x[i] - c.y[i]);
  return d;
}

// difference / √variance against Student's t with `freedom`.
TwoSampleT StudentOf(const Rational& difference, const Rational& variance, const Rational& freedom,
                     const DecimalProbability& level) {
  const Exact t = Exact::OverRoot(difference, variance);
  // The result keeps the exact freedom; the distribution functions get its nearest double.
  const double nu = Exact(freedom).Nearest();
  const double critical = StudentQuantile(UpperOfLevel(level), nu);
  return {difference,
          Exact::Root(variance),
          t,
          freedom,
          PValuesFrom(StudentTails(t, nu)),
          IntervalAround(difference, critical, variance)};
}

}  // namespace

TwoSampleT WelchTest(std::span<const Pair> pairs, const DecimalProbability& level) {
  const Columns c = ColumnsOf(pairs);
  const Rational vx = SampleVariance(c.x) / c.n, vy = SampleVariance(c.y) / c.n;
  const Rational v = vx + vy;
  // Welch's formula for equal sample sizes. With n = 10, equal variances give 4/(2/9) = 18, and
  // one column without spread gives 9, the two ends of its range. With no spread in either column
  // it would divide 0 by 0.
  const Rational freedom = v * v / ((vx * vx + vy * vy) / (c.n - 1));
  return StudentOf(ExactMean(c.x) - ExactMean(c.y), v, freedom, level);
}

TwoSampleT PooledTest(std::span<const Pair> pairs, const DecimalProbability& level) {
  const Columns c = ColumnsOf(pairs);
  // With n in each sample, sp² = (sx² + sy²)/2 and its error sp²·(2/n).
  const Rational pooled = (SampleVariance(c.x) + SampleVariance(c.y)) / 2;
  // With equal sizes this variance equals Welch's vx + vy, so both tests find the same t and
  // differ in their degrees of freedom.
  return StudentOf(ExactMean(c.x) - ExactMean(c.y), Rational(pooled * 2 / c.n),
                   Rational(2 * c.n - 2), level);
}

TwoSampleT PairedTest(std::span<const Pair> pairs, const DecimalProbability& level) {
  const Columns c = ColumnsOf(pairs);
  const std::vector<Rational> d = Differences(c);
  // The pairs become one sample of n differences, so the pairing removes what x and y share.
  return StudentOf(ExactMean(d), Rational(SampleVariance(d) / c.n), Rational(c.n - 1), level);
}

Exact DifferencesDeviation(std::span<const Pair> pairs) {
  return Exact::Root(SampleVariance(Differences(ColumnsOf(pairs))));
}

VarianceRatio VarianceRatioTest(std::span<const Pair> pairs) {
  const Columns c = ColumnsOf(pairs);
  // The y variance is the divisor; x without spread merely gives f = 0.
  const Exact f(Rational(SampleVariance(c.x) / SampleVariance(c.y)));
  const double freedom = c.n.get_d() - 1;
  return {f, freedom, freedom, PValuesFrom(FisherTails(f, freedom, freedom))};
}

}  // namespace tarmelon::statistics
