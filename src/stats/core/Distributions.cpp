#include "Distributions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CompensatedSum.h"
#include "LogSpace.h"

namespace tarmelon::statistics {
namespace {

constexpr double kLogSqrtTwoPi = 0.91893853320467274178032973640562;
constexpr double kInverseSqrtTwo = 0.70710678118654752440084436210485;

// A discrete distribution that rises to its mode and falls after it (log-concave), on the
// whole numbers from `low` to `high`.
template <class LogTerm>
struct Discrete {
  LogTerm logTerm;
  std::int64_t low, high;
  double mean;

  // log of the sum of the terms from `from` to `to`, one `step` at a time away from the
  // mode: each term is smaller than the one before, and by a falling ratio, so once the
  // rest, bounded by a geometric series, cannot change the sum, the sum is done.
  double LogRun(std::int64_t from, std::int64_t to, std::int64_t step) const {
    const double first = logTerm(from);
    if (first == kMinusInfinity) return kMinusInfinity;
    CompensatedSum sum;
    sum.Add(1);
    double previous = 1;
    for (std::int64_t k = from + step; step > 0 ? k <= to : k >= to; k += step) {
      const double term = std::exp(logTerm(k) - first);
      sum.Add(term);
      const double ratio = term / previous;
      if (term == 0 || (ratio < 1 && term * ratio / (1 - ratio) < sum.Total() * 0x1p-60)) break;
      previous = term;
    }
    return first + std::log(sum.Total());
  }

  // log P(a <= X <= b). Wholly on one side of the mean the terms are summed from the end
  // nearer to it. Across the mean, one minus the two tails outside loses nothing while they
  // hold at most half the probability; when they hold more, that difference would cancel,
  // and the interval's own terms are summed out from the mean both ways.
  double LogBetween(std::int64_t a, std::int64_t b) const {
    a = std::max(a, low);
    b = std::min(b, high);
    if (a > b) return kMinusInfinity;
    if (static_cast<double>(b) < mean) return LogRun(b, a, -1);
    if (static_cast<double>(a) > mean) return LogRun(a, b, 1);
    const double below = a > low ? std::exp(LogRun(a - 1, low, -1)) : 0;
    const double above = b < high ? std::exp(LogRun(b + 1, high, 1)) : 0;
    if (below + above <= 0.5) return std::log1p(-(below + above));
    const std::int64_t middle = std::clamp(static_cast<std::int64_t>(mean), a, b);
    const double left = LogRun(middle, a, -1);
    if (middle == b) return left;
    const double right = LogRun(middle + 1, b, 1);
    return std::max(left, right) + std::log1p(std::exp(-std::fabs(left - right)));
  }

  LogProbabilities At(std::int64_t x) const {
    return {logTerm(x), x < low ? kMinusInfinity : LogBetween(low, x),
            x > high ? kMinusInfinity : LogBetween(x, high)};
  }
};

template <class LogTerm>
Discrete<LogTerm> MakeDiscrete(LogTerm logTerm, std::int64_t low, std::int64_t high, double mean) {
  return {logTerm, low, high, mean};
}

// Acklam's rational approximation, good to about 1e-9: the start of the refinement. In the
// lower tail from p < 0.02425, in the middle from q = p - 1/2.
double TailEstimate(double logP) {
  constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                          -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
  constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                          3.754408661907416e+00};
  const double q = std::sqrt(-2 * logP);
  return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
         ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
}

double CentralEstimate(double q) {
  constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                          1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
  constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                          6.680131188771972e+01, -1.328068155288572e+01};
  const double r = q * q;
  return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
         (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
}

constexpr double kCentralLimit = 0.5 - 0.02425;

// A few steps of Newton's method from the estimate `z`, each `step(z)` to subtract, until
// one no longer moves z.
template <class Step>
double Refine(double z, Step step) {
  for (int i = 0; i < 4; ++i) {
    const double moved = step(z);
    z -= moved;
    if (std::fabs(moved) <= 1e-16 * std::fabs(z)) break;
  }
  return z;
}

// The z > 0 with P(0 < Z < z) = s, 0 < s < kCentralLimit: Newton's method on erf, which
// is exact near 0 where 1/2 + s has lost the digits of s.
double CentralQuantile(double s) {
  return Refine(CentralEstimate(s), [s](double z) {
    return (0.5 * std::erf(z * kInverseSqrtTwo) - s) / std::exp(-z * z / 2 - kLogSqrtTwoPi);
  });
}

// The z < 0 with P(Z <= z) = p, 0 < p <= 0.02425 + 1/2.
double LowerQuantile(double p, double logP) {
  const double start = p < 0.02425 ? TailEstimate(logP) : CentralEstimate(p - 0.5);
  // Newton's method on log P(Z <= z) = log p, which stays well scaled deep in the tail.
  return Refine(start, [logP](double z) {
    const double logCdf = LogNormalCdf(z);
    const double slope = std::exp(-z * z / 2 - kLogSqrtTwoPi - logCdf);  // density / cdf
    return (logCdf - logP) / slope;
  });
}

}  // namespace

double NormalCdf(double z) {
  return 0.5 * std::erfc(-z * kInverseSqrtTwo);
}

double LogNormalCdf(double z) {
  // Near 1 the logarithm comes from the small upper tail.
  if (z > 0) return std::log1p(-NormalCdf(-z));
  if (z > -37) return std::log(NormalCdf(z));
  // Far in the lower tail erfc underflows: the asymptotic series of Mills' ratio,
  // 1 - 1/z^2 + 3/z^4 - 15/z^6 + ..., summed while its terms fall.
  const double zz = z * z;
  double series = 1, term = 1;
  for (int k = 1; k < 100; ++k) {
    const double next = -term * (2 * k - 1) / zz;
    if (std::fabs(next) >= std::fabs(term) || std::fabs(next) < 1e-17) break;
    series += next;
    term = next;
  }
  return -zz / 2 - std::log(-z) - kLogSqrtTwoPi + std::log(series);
}

double NormalQuantile(const DecimalProbability& p) {
  if (p.offset == 0) return 0;
  const double sign = p.offset > 0 ? 1 : -1;
  if (std::fabs(p.offset) < kCentralLimit) return sign * CentralQuantile(std::fabs(p.offset));
  return -sign * LowerQuantile(std::min(p.value, p.complement), LogSmaller(p));
}

namespace {

auto BinomialOf(std::int64_t n, const DoubleDouble& p, const DoubleDouble& q) {
  return MakeDiscrete([n, p, q](std::int64_t k) { return LogBinomialTerm(k, n, p, q); }, 0, n,
                      static_cast<double>(n) * p.Value());
}

auto PoissonOf(const DoubleDouble& lambda) {
  return MakeDiscrete([lambda](std::int64_t k) { return LogPoissonTerm(k, lambda); }, 0,
                      std::numeric_limits<std::int64_t>::max() / 2, lambda.Value());
}

auto HypergeometricOf(std::int64_t population, std::int64_t successes, std::int64_t sample) {
  const std::int64_t failures = population - successes;
  // Loader's form: three binomial terms with p = n/N, whose powers of p and 1-p cancel.
  const double all = static_cast<double>(population);
  const double p = population == 0 ? 0 : static_cast<double>(sample) / all;
  const double q = population == 0 ? 1 : static_cast<double>(population - sample) / all;
  const double logAll = LogBinomialTerm(sample, population, p, q);
  auto logTerm = [=](std::int64_t k) {
    return LogBinomialTerm(k, successes, p, q) + LogBinomialTerm(sample - k, failures, p, q) -
           logAll;
  };
  const std::int64_t low = std::max<std::int64_t>(0, sample - failures);
  const std::int64_t high = std::min(sample, successes);
  const double mean =
      population == 0 ? 0 : static_cast<double>(sample) * static_cast<double>(successes) / all;
  return MakeDiscrete(logTerm, low, high, mean);
}

}  // namespace

LogProbabilities Binomial(std::int64_t n, const DoubleDouble& p, const DoubleDouble& q,
                          std::int64_t x) {
  return BinomialOf(n, p, q).At(x);
}

double BinomialBetween(std::int64_t n, const DoubleDouble& p, const DoubleDouble& q, std::int64_t a,
                       std::int64_t b) {
  return BinomialOf(n, p, q).LogBetween(a, b);
}

double PoissonBetween(const DoubleDouble& lambda, std::int64_t a, std::int64_t b) {
  return PoissonOf(lambda).LogBetween(a, b);
}

double HypergeometricBetween(std::int64_t population, std::int64_t successes, std::int64_t sample,
                             std::int64_t a, std::int64_t b) {
  return HypergeometricOf(population, successes, sample).LogBetween(a, b);
}

LogProbabilities Poisson(const DoubleDouble& lambda, std::int64_t x) {
  return PoissonOf(lambda).At(x);
}

LogProbabilities Hypergeometric(std::int64_t population, std::int64_t successes,
                                std::int64_t sample, std::int64_t x) {
  return HypergeometricOf(population, successes, sample).At(x);
}

}  // namespace tarmelon::statistics
