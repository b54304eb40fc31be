#include "LogSpace.h"

#include <cmath>

namespace tarmelon::statistics {
namespace {

constexpr double kLogTwoPi = 1.8378770664093454835606594728112;

// StirlingError(n) for n = 1..15, to 25 digits.
constexpr double kSmallStirlingErrors[] = {
    0.08106146679532725821967026,  0.04134069595540929409382208,  0.02767792568499833914878929,
    0.02079067210376509311152277,  0.01664469118982119216319487,  0.01387612882307074799874573,
    0.01189670994589177009505572,  0.01041126526197209649747857,  0.009255462182712732917728637,
    0.008330563433362871256469319, 0.007573675487951840794972024, 0.006942840107209529865664153,
    0.006408994188004207068439631, 0.005951370112758847735624416, 0.00555473355196280137103869,
};

}  // namespace

double StirlingError(double n) {
  if (n <= 15 && n == std::floor(n)) return kSmallStirlingErrors[static_cast<int>(n) - 1];
  // Below 15 the logarithms are small, and their difference loses nothing that counts.
  if (n <= 15) return std::lgamma(n + 1) - (n + 0.5) * std::log(n) + n - 0.5 * kLogTwoPi;
  // The asymptotic series; fewer terms as n grows, each cut leaves under 1e-17.
  constexpr double s0 = 1.0 / 12, s1 = 1.0 / 360, s2 = 1.0 / 1260, s3 = 1.0 / 1680, s4 = 1.0 / 1188;
  const double nn = n * n;
  if (n > 500) return (s0 - s1 / nn) / n;
  if (n > 80) return (s0 - (s1 - s2 / nn) / nn) / n;
  if (n > 35) return (s0 - (s1 - (s2 - s3 / nn) / nn) / nn) / n;
  return (s0 - (s1 - (s2 - (s3 - s4 / nn) / nn) / nn) / nn) / n;
}

double Deviance(double x, const DoubleDouble& mean) {
  const double m = mean.Value();
  const double difference = (DoubleDouble(x) - mean).Value();
  // The series in v = (x-m)/(x+m): 2x (v^3/3 + v^5/5 + ...) plus (x-m) v. Up to |v| = 1/2
  // it still ends within 30 terms, where x log(x/m) and m - x below would cancel to a tenth
  // (measured: 1.7 units of the last digit shown at |v| = 0.106).
  if (std::fabs(difference) < 0.5 * (x + m)) {
    double v = difference / (x + m);
    double sum = difference * v;
    double power = 2 * x * v;
    v *= v;
    for (int j = 1; j < 1000; ++j) {
      power *= v;
      const double next = sum + power / (2 * j + 1);
      if (next == sum) return next;
      sum = next;
    }
    return sum;
  }
  // x/m overflows for a mean near the smallest double; the difference of the logarithms,
  // which loses digits where they are close, is only needed then, and they are far apart.
  const double ratio = x / m;
  const double logRatio = std::isfinite(ratio) ? std::log(ratio) : std::log(x) - std::log(m);
  return x * logRatio - difference;
}

double LogBinomialTerm(std::int64_t x, std::int64_t n, DoubleDouble p, DoubleDouble q) {
  if (x < 0 || x > n) return kMinusInfinity;
  // The smaller of p and q is the exact one: work on its side, where n p and n - n p carry
  // all their digits.
  if (q < p) {
    p = q;
    x = n - x;
  }
  if (p == DoubleDouble(0)) return x == 0 ? 0 : kMinusInfinity;
  const auto nd = static_cast<double>(n), xd = static_cast<double>(x);
  if (x == 0) return nd * std::log1p(-p.Value());
  if (x == n) return nd * std::log(p.Value());
  const DoubleDouble mean = nd * p;
  const double lc = StirlingError(nd) - StirlingError(xd) - StirlingError(nd - xd) -
                    Deviance(xd, mean) - Deviance(nd - xd, nd - mean);
  const double lf = kLogTwoPi + std::log(xd) + std::log1p(-xd / nd);
  return lc - 0.5 * lf;
}

double LogBetaTerm(double k, double n, const DoubleDouble& x, const DoubleDouble& y) {
  // n x and n y from the smaller of x and y, the other as n less it.
  const bool xSmaller = !(y < x);
  const DoubleDouble nx = xSmaller ? n * x : n - n * y;
  const DoubleDouble ny = xSmaller ? n - nx : n * y;
  const double lc = StirlingError(n) - StirlingError(k) - StirlingError(n - k) - Deviance(k, nx) -
                    Deviance(n - k, ny);
  return lc - 0.5 * (kLogTwoPi + std::log(k) + std::log(n - k) - std::log(n));
}

double LogPoissonTerm(std::int64_t x, const DoubleDouble& lambda) {
  if (x < 0) return kMinusInfinity;
  if (lambda == DoubleDouble(0)) return x == 0 ? 0 : kMinusInfinity;
  if (x == 0) return -lambda.Value();
  return LogGammaTerm(static_cast<double>(x), lambda);
}

double LogGammaTerm(double x, const DoubleDouble& lambda) {
  return -StirlingError(x) - Deviance(x, lambda) - 0.5 * (kLogTwoPi + std::log(x));
}

}  // namespace tarmelon::statistics
