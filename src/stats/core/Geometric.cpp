#include "Geometric.h"

#include <cmath>
#include <limits>

namespace tarmelon::statistics {

LogProbabilities Geometric(const DecimalProbability& p, std::int64_t x) {
  // The smaller of p and q from its digits, where it is as exact as typed even below the
  // smallest normal double; the larger from it.
  const bool successSmaller = p.value <= p.complement;
  const double logP = successSmaller ? LogSmaller(p) : std::log(p.value);
  const double logQ = successSmaller ? std::log1p(-p.value) : LogSmaller(p);
  const double failures = static_cast<double>(x - 1);
  // 0·log 0 is 0: with p = 1 the first trial succeeds.
  const double logUpper = x == 1 ? 0 : failures * logQ;
  const double logAll = static_cast<double>(x) * logQ;
  // 1 - q^x, from expm1 where q^x is near 1; for a p below the smallest normal double, x·p,
  // whose digits x·log q has lost.
  double logCumulative =
      logAll > -std::log(2.0) ? std::log(-std::expm1(logAll)) : std::log1p(-std::exp(logAll));
  if (successSmaller && p.value < std::numeric_limits<double>::min()) {
    logCumulative = std::log(static_cast<double>(x)) + logP;
  }
  return {logUpper + logP, logCumulative, logUpper};
}

}  // namespace tarmelon::statistics
