#include "MeanInference.h"

#include <algorithm>
#include <cmath>

#include "Distributions.h"
#include "SamplingDistributions.h"

namespace tarmelon::statistics {

MeanInterval ConfidenceInterval(const Sample& sample, const DecimalProbability& level,
                                const std::optional<Rational>& sigma) {
  // 1 - alpha/2 from alpha = 1 - level as typed: its tail alpha/2 is exact.
  const double tail = level.complement / 2;
  const DecimalProbability upper{1 - tail, tail, 0.5 - tail};
  const double critical = sigma ? NormalQuantile(upper) : StudentQuantile(upper, sample.count - 1);
  // critical·√(variance/n), the variance σ² when σ is known.
  const Rational squareError =
      (sigma ? Rational(*sigma * *sigma) : sample.variance) / static_cast<long>(sample.count);
  const Rational factor(critical);
  return {critical, Exact::Surd(0, factor, squareError),
          Exact::Surd(sample.mean, -factor, squareError),
          Exact::Surd(sample.mean, factor, squareError)};
}

TTest OneSampleTTest(const Sample& sample, const Rational& mu0) {
  const Exact t =
      Exact::OverRoot(sample.mean - mu0, sample.variance / static_cast<long>(sample.count));
  const double freedom = sample.count - 1;
  const LogTails tails = StudentTails(t.Nearest(), freedom);
  const double smaller = std::min(tails.lower, tails.upper);
  return {t, freedom, std::min(0.0, smaller + std::log(2.0)), tails.lower, tails.upper};
}

}  // namespace tarmelon::statistics
