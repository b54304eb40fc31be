#include "IncompleteFunctions.h"

#include <cmath>
#include <limits>

#include "CompensatedSum.h"
#include "DoubleDouble.h"
#include "LogSpace.h"

namespace tarmelon::statistics {
namespace {

constexpr double kTiny = 1e-300;
constexpr double kEpsilon = 0x1p-54;
constexpr int kMostTerms = 1000000;

// log of (the other side) from the log of one side.
double LogComplement(double logSide) {
  return logSide > kLogHalf ? std::log(-std::expm1(logSide)) : std::log1p(-std::exp(logSide));
}

// Modified Lentz's method for b0 + a1/(b1 + a2/(b2 + ...)), with terms given by `term(i)`
// as {a_i, b_i}, in the precision of `Real`, until a step changes it by less than
// `tolerance`.
template <class Real, class Term>
Real ContinuedFraction(Real b0, Real tolerance, Term term) {
  Real f = b0 == 0 ? kTiny : b0, c = f, d = 0;
  for (int i = 1; i < kMostTerms; ++i) {
    const auto [a, b] = term(i);
    d = b + a * d;
    d = d == 0 ? 1 / kTiny : 1 / d;
    c = b + a / c;
    if (c == 0) c = kTiny;
    const Real delta = c * d;
    f *= delta;
    using std::fabs;
    if (fabs(delta - 1) < tolerance) break;
  }
  return f;
}

template <class Real>
struct Pair {
  Real a, b;
};

}  // namespace

LogSides LogIncompleteGamma(double a, double x) {
  if (x == 0) return {kMinusInfinity, 0, kMinusInfinity};
  if (std::isinf(x)) return {0, kMinusInfinity, kMinusInfinity};
  // log of x^a e^-x / Gamma(a+1), from the deviance so that a near x loses nothing.
  const double logFront = LogGammaTerm(a, x);
  // dP/d(log x) = x^a e^-x / Gamma(a).
  const double logSlope = logFront + std::log(a);
  if (x < a + 1) {
    // P = front (1 + x/(a+1) + x^2/((a+1)(a+2)) + ...).
    CompensatedSum sum;
    double term = 1;
    sum.Add(1);
    for (int k = 1; k < kMostTerms && term > sum.Total() * kEpsilon; ++k) {
      term *= x / (a + k);
      sum.Add(term);
    }
    const double lower = logFront + std::log(sum.Total());
    return {lower, LogComplement(lower), logSlope};
  }
  // Q = front a / (x + 1 - a - 1 (1-a) / (x + 3 - a - 2 (2-a) / ...)).
  const double fraction = ContinuedFraction(x + 1 - a, kEpsilon, [&](int i) {
    return Pair<double>{-i * (i - a), x + 2 * i + 1 - a};
  });
  const double upper = logSlope - std::log(fraction);
  return {LogComplement(upper), upper, logSlope};
}

LogSides LogIncompleteBeta(double a, double b, const DoubleDouble& exactX,
                           const DoubleDouble& exactY) {
  const double x = exactX.Value(), y = exactY.Value();
  if (x == 0) return {kMinusInfinity, 0, kMinusInfinity};
  if (y == 0) return {0, kMinusInfinity, kMinusInfinity};
  // log of Gamma(a+b+1) / (Gamma(a+1) Gamma(b+1)) x^a y^b.
  const double logTerm = LogBetaTerm(a, a + b, exactX, exactY);
  // dI/d(log(x/y)) = x^a y^b / B(a, b).
  const double logSlope = logTerm + std::log(a) + std::log(b) - std::log(a + b);
  // The fraction of the side that converges quickly: I_u(p,q) = u^p v^q / (p B(p,q)) / cf.
  // Near the switch between the sides, with p of a million, the fraction is ill-conditioned
  // in u (an error of 1E-16 in u costs 1E-11): it runs in double-double steps, with u from
  // the smaller of u and v = 1 - u, exactly.
  auto side = [](double p, double q, double u, double v) {
    using Real = DoubleDouble;
    const Real exact = u <= v ? Real{u} : Real{1} - Real{v};
    // Its steps grow slowly there too: it runs to 2^-64, past the last digit of a double.
    const Real fraction = ContinuedFraction(Real{1}, Real{0x1p-64}, [&](int i) {
      const double m = i / 2;
      // Products of whole and half numbers below 2^53: exact in a double.
      const Real numerator =
          i % 2 == 1 ? Real{-(p + m) * (p + q + m)} * exact / Real{(p + 2 * m) * (p + 2 * m + 1)}
                     : Real{m * (q - m)} * exact / Real{(p + 2 * m - 1) * (p + 2 * m)};
      return Pair<Real>{numerator, Real{1}};
    });
    return fraction.Value();
  };
  if (x * (a + b + 2) < a + 1) {
    const double lower = logTerm + std::log(b / (a + b)) - std::log(side(a, b, x, y));
    return {lower, LogComplement(lower), logSlope};
  }
  const double upper = logTerm + std::log(a / (a + b)) - std::log(side(b, a, y, x));
  return {LogComplement(upper), upper, logSlope};
}

}  // namespace tarmelon::statistics
