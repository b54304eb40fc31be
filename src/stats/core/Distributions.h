// The probability distributions of the module. Discrete ones give natural logarithms, so
// that a probability far below the smallest double is still shown; minus infinity is 0.
#pragma once

#include <cstdint>

namespace tarmelon::statistics {

// The largest counts (n, N, A, x) and Poisson mean the distributions take: their
// cumulative sums then stay a few hundred thousand terms long.
inline constexpr std::int64_t kDistributionCountLimit = 1000000000;
inline constexpr double kPoissonMeanLimit = 1e9;
// The z the normal distribution takes, either side of 0.
inline constexpr double kNormalZLimit = 1000;

// P(Z <= z) for the standard normal distribution, and its logarithm.
double NormalCdf(double z);
double LogNormalCdf(double z);
// The z with P(Z <= z) = p, for 0 < p < 1.
double NormalQuantile(double p);

// P(X = x) and P(X <= x), as logarithms.
struct LogProbabilities {
  double point;
  double cumulative;
};

// n trials with success probability p (0 <= p <= 1); 0 <= x <= n.
LogProbabilities Binomial(std::int64_t n, double p, std::int64_t x);
// Mean lambda >= 0; x >= 0.
LogProbabilities Poisson(double lambda, std::int64_t x);
// A sample of n from a population of N holding A successes (A, n <= N); 0 <= x <= n.
LogProbabilities Hypergeometric(std::int64_t population, std::int64_t successes,
                                std::int64_t sample, std::int64_t x);

}  // namespace tarmelon::statistics
