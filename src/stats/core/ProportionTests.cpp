#include "ProportionTests.h"

#include <cmath>

#include "Distributions.h"

namespace tarmelon::statistics {

ZTest ProportionZTest(double successes, double trials, const DecimalProbability& p0) {
  // x - n·p0 with one rounding, so that a count near its expectation keeps its digits.
  const double away = std::fma(-trials, p0.value, successes);
  return ZTestOf(away / std::sqrt(trials * p0.value * p0.complement));
}

Interval WilsonInterval(double successes, double trials, const DecimalProbability& level) {
  const double z = NormalQuantile(UpperOfLevel(level));
  const double p = successes / trials, q = (trials - successes) / trials;
  const double z2n = z * z / trials;
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double half = z * std::sqrt(p * q / trials + z2n / (4 * trials)) / (1 + z2n);
  // The ends at 0 and 1 are exact: x = 0 and x = n reach them.
  const double low = successes == 0 ? 0 : centre - half;
  const double high = successes == trials ? 1 : centre + half;
  return {z, low, high};
}

Interval NormalProportionInterval(double successes, double trials,
                                  const DecimalProbability& level) {
  const double z = NormalQuantile(UpperOfLevel(level));
  const double p = successes / trials, q = (trials - successes) / trials;
  const double half = z * std::sqrt(p * q / trials);
  return {z, p - half, p + half};
}

}  // namespace tarmelon::statistics
