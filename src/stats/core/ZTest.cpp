#include "ZTest.h"

#include <cmath>

#include "Distributions.h"

namespace tarmelon::statistics {

ZTest ZTestOf(double z) {
  return {z, PValuesFrom({LogNormalCdf(z), LogNormalCdf(-z)})};
}

ZTest MeanZTest(const Sample& sample, double sigma, double mu0) {
  return ZTestOf((sample.mean - mu0) / (sigma / std::sqrt(static_cast<double>(sample.count))));
}

}  // namespace tarmelon::statistics
