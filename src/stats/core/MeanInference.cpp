#include "MeanInference.h"

#include <algorithm>
#include <cmath>

#include "Distributions.h"
#include "SamplingDistributions.h"

namespace tarmelon::statistics {

MeanInterval ConfidenceInterval(const Sample& sample, const DecimalProbability& level,
                                std::optional<double> sigma) {
  // 1 - alpha/2 from alpha = 1 - level as typed: its tail alpha/2 is exact.
  const double tail = level.complement / 2;
  const DecimalProbability upper{1 - tail, tail, 0.5 - tail};
  const double critical = sigma ? NormalQuantile(upper) : StudentQuantile(upper, sample.count - 1);
  const double deviation = sigma ? *sigma : sample.deviation;
  const double margin = critical * deviation / std::sqrt(static_cast<double>(sample.count));
  return {critical, margin, sample.mean - margin, sample.mean + margin};
}

TTest OneSampleTTest(const Sample& sample, double mu0) {
  const double error = sample.deviation / std::sqrt(static_cast<double>(sample.count));
  const double t = (sample.mean - mu0) / error;
  const double freedom = sample.count - 1;
  const LogTails tails = StudentTails(t, freedom);
  const double smaller = std::min(tails.lower, tails.upper);
  return {t, freedom, std::min(0.0, smaller + std::log(2.0)), tails.lower, tails.upper};
}

}  // namespace tarmelon::statistics
