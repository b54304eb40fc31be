// The pieces of the discrete distributions in log space, after C. Loader, "Fast and
// accurate computation of binomial probabilities" (2000): the terms are built from small
// corrections, never from differences of large logarithms, so large n lose no digits.
#pragma once

#include <cstdint>
#include <limits>

#include "DoubleDouble.h"

namespace tarmelon::statistics {

// The logarithm of a probability of 0.
inline constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();
// The logarithm of one half.
inline constexpr double kLogHalf = -0.69314718055994530941723212145818;

// log(n!) - log(sqrt(2 pi n) (n/e)^n), for n > 0, whole or not.
double StirlingError(double n);

// x log(x/m) + m - x, for x >= 0 and m > 0, without cancellation when x is near m. m in
// double-double: near x the rounding of a mean n p to a double would be most of x - m.
double Deviance(double x, const DoubleDouble& m);

// log of C(n,x) p^x q^(n-x), q = 1 - p, minus infinity where it is 0. The smaller of p and
// q is taken as exact, the other as 1 less it.
double LogBinomialTerm(std::int64_t x, std::int64_t n, DoubleDouble p, DoubleDouble q);

// The same for real 0 < k < n and 0 < x < 1, y = 1 - x: log of
// Gamma(n+1) / (Gamma(k+1) Gamma(n-k+1)) x^k y^(n-k).
double LogBetaTerm(double k, double n, const DoubleDouble& x, const DoubleDouble& y);

// log of e^-lambda lambda^x / x!.
double LogPoissonTerm(std::int64_t x, const DoubleDouble& lambda);

// The same for real x > 0 and lambda > 0: log of e^-lambda lambda^x / Gamma(x+1).
double LogGammaTerm(double x, const DoubleDouble& lambda);

}  // namespace tarmelon::statistics
