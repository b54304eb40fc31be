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

  // log of the sum of the terms from `from` on, one `step` at a time, away from the mode:
  // each term is smaller than the one before, and by a falling ratio, so once the rest,
  // bounded by a geometric series, cannot change the sum, the sum is done.
  double LogTail(std::int64_t from, std::int64_t step) const {
    if (from < low || from > high) return kMinusInfinity;
    const double first = logTerm(from);
    if (first == kMinusInfinity) return kMinusInfinity;
    CompensatedSum sum;
    sum.Add(1);
    double previous = 1;
    for (std::int64_t k = from + step; k >= low && k <= high; k += step) {
      const double term = std::exp(logTerm(k) - first);
      sum.Add(term);
      const double ratio = term / previous;
      if (term == 0 || (ratio < 1 && term * ratio / (1 - ratio) < sum.Total() * 0x1p-60)) break;
      previous = term;
    }
    return first + std::log(sum.Total());
  }

  LogProbabilities At(std::int64_t x) const {
    LogProbabilities result{logTerm(x), 0};
    if (x < low) {
      result.cumulative = kMinusInfinity;
    } else if (x < high) {
      // Below the mean the lower tail is the smaller side; from the mean on, P(X <= x) is
      // at least about one half, and one minus the upper tail loses nothing.
      result.cumulative = static_cast<double>(x) < mean
                              ? LogTail(x, -1)
                              : std::log1p(-std::min(1.0, std::exp(LogTail(x + 1, 1))));
    }
    return result;
  }
};

template <class LogTerm>
Discrete<LogTerm> MakeDiscrete(LogTerm logTerm, std::int64_t low, std::int64_t high, double mean) {
  return {logTerm, low, high, mean};
}

// Acklam's rational approximation, good to about 1e-9: the start of the refinement.
double QuantileEstimate(double p) {
  constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                          1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
  constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                          6.680131188771972e+01, -1.328068155288572e+01};
  constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                          -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
  constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                          3.754408661907416e+00};
  if (p < 0.02425) {
    const double q = std::sqrt(-2 * std::log(p));
    return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
           ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
  }
  const double q = p - 0.5, r = q * q;
  return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
         (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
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

double NormalQuantile(double p) {
  // The upper half from the lower one: 1 - p is exact there.
  if (p > 0.5) return -NormalQuantile(1 - p);
  double z = QuantileEstimate(p);
  const double logP = std::log(p);
  // Newton's method on log P(Z <= z) = log p, which stays well scaled deep in the tail.
  for (int i = 0; i < 4; ++i) {
    const double logCdf = LogNormalCdf(z);
    const double slope = std::exp(-z * z / 2 - kLogSqrtTwoPi - logCdf);  // density / cdf
    const double step = (logCdf - logP) / slope;
    z -= step;
    if (std::fabs(step) <= 1e-16 * std::fabs(z)) break;
  }
  return z;
}

LogProbabilities Binomial(std::int64_t n, double p, std::int64_t x) {
  return MakeDiscrete([n, p](std::int64_t k) { return LogBinomialTerm(k, n, p); }, 0, n,
                      static_cast<double>(n) * p)
      .At(x);
}

LogProbabilities Poisson(double lambda, std::int64_t x) {
  return MakeDiscrete([lambda](std::int64_t k) { return LogPoissonTerm(k, lambda); }, 0,
                      std::numeric_limits<std::int64_t>::max() / 2, lambda)
      .At(x);
}

LogProbabilities Hypergeometric(std::int64_t population, std::int64_t successes,
                                std::int64_t sample, std::int64_t x) {
  const std::int64_t failures = population - successes;
  // Loader's form: three binomial terms with p = n/N, whose powers of p and 1-p cancel.
  const double p =
      population == 0 ? 0 : static_cast<double>(sample) / static_cast<double>(population);
  const double logAll = LogBinomialTerm(sample, population, p);
  auto logTerm = [=](std::int64_t k) {
    return LogBinomialTerm(k, successes, p) + LogBinomialTerm(sample - k, failures, p) - logAll;
  };
  const std::int64_t low = std::max<std::int64_t>(0, sample - failures);
  const std::int64_t high = std::min(sample, successes);
  const double mean = population == 0
                          ? 0
                          : static_cast<double>(sample) * static_cast<double>(successes) /
                                static_cast<double>(population);
  return MakeDiscrete(logTerm, low, high, mean).At(x);
}

}  // namespace tarmelon::statistics
