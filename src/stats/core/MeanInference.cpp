/*
 * Derives the confidence interval and the one-sample t test of a mean, keeping margin, ends and t
 * as exact roots of rationals; the quantile and the tail probabilities are doubles.
 */
#include "MeanInference.h"

#include "Distributions.h"
#include "SamplingDistributions.h"

namespace tarmelon::statistics {

MeanInterval ConfidenceInterval(const Sample& sample, const DecimalProbability& level,
                                const std::optional<Rational>& sigma) {
  const DecimalProbability upper = UpperOfLevel(level);
  const double critical = sigma ? NormalQuantile(upper) : StudentQuantile(upper, sample.count - 1);
  // critical·√(variance/n), the variance σ² when σ is known.
  const Rational squareError =
      (sigma ? Rational(*sigma * *sigma) : sample.variance) / static_cast<long>(sample.count);
  // GMP converts a double without rounding. With count 4 and variance 9 the squared error is 9/4,
  // so the margin is exactly 3/2 times `critical`.
  const Rational factor(critical);
  return {critical, Exact::Surd(0, factor, squareError),
          Exact::Surd(sample.mean, -factor, squareError),
          Exact::Surd(sample.mean, factor, squareError)};
}

TTest OneSampleTTest(const Sample& sample, const Rational& mu0) {
  const Exact t =
      Exact::OverRoot(sample.mean - mu0, sample.variance / static_cast<long>(sample.count));
  const double freedom = sample.count - 1;
  return {t, freedom, PValuesFrom(StudentTails(t.Nearest(), freedom))};
}

}  // namespace tarmelon::statistics
