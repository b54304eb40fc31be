#include "ZTest.h"

#include "Distributions.h"
#include "ExactData.h"

namespace tarmelon::statistics {

ZTest ZTestOf(const Exact& z) {
  return {z, PValuesFrom({LogNormalCdf(z.Nearest()), LogNormalCdf(-z.Nearest())})};
}

ZTest MeanZTest(std::span<const double> values, const Rational& sigma, const Rational& mu0) {
  const std::vector<Rational> exact = ExactValues(values);
  const Rational n(static_cast<long>(exact.size()));
  return ZTestOf(Exact::OverRoot(ExactMean(exact) - mu0, sigma * sigma / n));
}

}  // namespace tarmelon::statistics
