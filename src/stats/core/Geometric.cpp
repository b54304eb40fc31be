#include "Geometric.h"

#include <cmath>

namespace tarmelon::statistics {

LogProbabilities Geometric(double p, double q, std::int64_t x) {
  // log q from whichever of p and q is the smaller, where it is as exact as typed.
  const double logQ = q < 0.5 ? std::log(q) : std::log1p(-p);
  const double failures = static_cast<double>(x - 1);
  // 0·log 0 is 0: with p = 1 the first trial succeeds.
  const double logUpper = x == 1 ? 0 : failures * logQ;
  const double logAll = static_cast<double>(x) * logQ;
  // 1 - q^x, from expm1 where q^x is near 1.
  const double logCumulative =
      logAll > -std::log(2.0) ? std::log(-std::expm1(logAll)) : std::log1p(-std::exp(logAll));
  return {logUpper + std::log(p), logCumulative, logUpper};
}

}  // namespace tarmelon::statistics
