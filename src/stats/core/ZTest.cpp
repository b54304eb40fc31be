/*
 * Turns a standard normal statistic into p-values, and builds that statistic for a mean with known
 * sigma.
 */
#include "ZTest.h"

#include "Distributions.h"

namespace tarmelon::statistics {

ZTest ZTestOf(const Exact& z) {
  // The upper tail is the distribution at -z, by symmetry; 1 minus the lower tail would lose small
  // tails to rounding.
  return {z, PValuesFrom({LogNormalCdf(z.Nearest()), LogNormalCdf(-z.Nearest())})};
}

ZTest MeanZTest(const Sample& sample, const Rational& sigma, const Rational& mu0) {
  return ZTestOf(
      Exact::OverRoot(sample.mean - mu0, sigma * sigma / static_cast<long>(sample.count)));
}

}  // namespace tarmelon::statistics
