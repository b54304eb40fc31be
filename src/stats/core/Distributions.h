// The probability distributions of the module. Discrete ones give natural logarithms, so
// that a probability far below the smallest double is still shown; minus infinity is 0.
#pragma once

#include <cstdint>

#include "DoubleDouble.h"
#include "NumberInput.h"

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
// The z with P(Z <= z) = p, for 0 < p < 1: near one half from p - 1/2, in the tails from
// the smaller of p and 1 - p, so that each is as exact as typed.
double NormalQuantile(const DecimalProbability& p);

// P(X = x), P(X <= x) and P(X >= x), as logarithms.
struct LogProbabilities {
  double point;
  double cumulative;
  double upper;
};

// n trials with success probability p (0 <= p <= 1) and q = 1 - p, each as typed; the
// smaller of the two is taken as exact. 0 <= x <= n. In double-double, because n p near
// 10^9 carries the digits of p past those of a double.
LogProbabilities Binomial(std::int64_t n, const DoubleDouble& p, const DoubleDouble& q,
                          std::int64_t x);
// Mean lambda >= 0, as typed; x >= 0.
LogProbabilities Poisson(const DoubleDouble& lambda, std::int64_t x);
// A sample of n from a population of N holding A successes (A, n <= N); 0 <= x <= n.
LogProbabilities Hypergeometric(std::int64_t population, std::int64_t successes,
                                std::int64_t sample, std::int64_t x);

// log P(a <= X <= b) for the same distributions.
double BinomialBetween(std::int64_t n, const DoubleDouble& p, const DoubleDouble& q, std::int64_t a,
                       std::int64_t b);
double PoissonBetween(const DoubleDouble& lambda, std::int64_t a, std::int64_t b);
double HypergeometricBetween(std::int64_t population, std::int64_t successes, std::int64_t sample,
                             std::int64_t a, std::int64_t b);

}  // namespace tarmelon::statistics
