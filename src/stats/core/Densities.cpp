#include "Densities.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <cmath>
#include <limits>
#include <numbers>

namespace tarmelon::statistics {
namespace {

// An unbounded density is +infinity, not an exception.
using Policy = boost::math::policies::policy<
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;

constexpr double kSmallest = std::numeric_limits<double>::min();

// The value when it is a normal double, otherwise from the logarithm `log()` gives.
template <class Log>
Density WithLog(double value, Log log) {
  return {value, value >= kSmallest ? std::log(value) : log()};
}

// a·b as a sum of two doubles.
struct TwoDoubles {
  double high, low;
};
TwoDoubles Product(double a, double b) {
  const double high = a * b;
  return {high, std::fma(a, b, -high)};
}

}  // namespace

Density NormalDensity(double x, double mean, double deviation) {
  // z and z²/2 carried with their rounding errors, so that e^(-z²/2) keeps its digits far
  // out in the tails, where z² is large and one ulp of it a visible share of the result.
  const double difference = x - mean, back = difference - x;
  const double differenceError = (x - (difference - back)) - (mean + back);
  const double z = difference / deviation;
  const double zError = (std::fma(-z, deviation, difference) + differenceError) / deviation;
  const TwoDoubles square = Product(z, z);
  const double half = square.high / 2, halfLow = square.low / 2 + z * zError;
  const double scale = deviation * std::sqrt(2 * std::numbers::pi);
  const double value = std::exp(-half) * (1 - halfLow) / scale;
  return WithLog(value, [&] { return -half - halfLow - std::log(scale); });
}

Density StudentDensity(double t, double freedom) {
  const double value =
      boost::math::pdf(boost::math::students_t_distribution<double, Policy>(freedom), t);
  return WithLog(value, [&] {
    return -std::log(std::sqrt(freedom) * boost::math::beta(freedom / 2, 0.5, Policy())) -
           (freedom + 1) / 2 * std::log1p(t / freedom * t);
  });
}

Density ChiSquareDensity(double x, double freedom) {
  const double value =
      boost::math::pdf(boost::math::chi_squared_distribution<double, Policy>(freedom), x);
  return WithLog(value, [&] {
    const double a = freedom / 2;
    return (a - 1) * std::log(x) - x / 2 - a * std::numbers::ln2 - std::lgamma(a);
  });
}

Density FisherDensity(double x, double freedom1, double freedom2) {
  const double value =
      boost::math::pdf(boost::math::fisher_f_distribution<double, Policy>(freedom1, freedom2), x);
  return WithLog(value, [&] {
    const double a = freedom1 / 2, b = freedom2 / 2;
    const double logBeta = std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    return a * std::log(freedom1 * x) + b * std::log(freedom2) -
           (a + b) * std::log(freedom1 * x + freedom2) - std::log(x) - logBeta;
  });
}

}  // namespace tarmelon::statistics
