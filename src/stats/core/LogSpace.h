// The pieces of the discrete distributions in log space, after C. Loader, "Fast and
// accurate computation of binomial probabilities" (2000): the terms are built from small
// corrections, never from differences of large logarithms, so large n lose no digits.
#pragma once

#include <cstdint>
#include <limits>

namespace tarmelon::statistics {

// The logarithm of a probability of 0.
inline constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();

// log(n!) - log(sqrt(2 pi n) (n/e)^n), for n >= 1.
double StirlingError(double n);

// x log(x/m) + m - x, for x >= 0 and m > 0, without cancellation when x is near m.
double Deviance(double x, double m);

// log of C(n,x) p^x (1-p)^(n-x), minus infinity where it is 0.
double LogBinomialTerm(std::int64_t x, std::int64_t n, double p);

// log of e^-lambda lambda^x / x!.
double LogPoissonTerm(std::int64_t x, double lambda);

}  // namespace tarmelon::statistics
