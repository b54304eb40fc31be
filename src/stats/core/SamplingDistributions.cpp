#include "SamplingDistributions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "Distributions.h"
#include "IncompleteFunctions.h"
#include "LogSpace.h"

namespace tarmelon::statistics {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Where the inverses look, in the logarithm of x: t from 1E-150 to 1E150, so that t^2 and
// nu/t^2 stay doubles; chi-square and F from e^-700 to e^700 (1E-304 to 1E304). Below the
// range the inverse is 0, above it infinite.
struct Range {
  double lowest, highest;
};
constexpr Range kStudentRange{-345.4, 345.4}, kWideRange{-700, 700};

double FromLog(double w, const Range& range) {
  if (w <= range.lowest) return 0;
  return w >= range.highest ? kInfinity : std::exp(w);
}

struct Value {
  double value, slope;  // g(w) and g'(w)
};

// The w with g(w) = target, for g monotone on the range: a bracket grown from w0 until it
// holds the root, then Newton's method inside it, halving where a step would leave it. The
// end of the range when the root lies beyond it.
template <class G>
double Solve(G g, bool increasing, double target, double w0, const Range& range) {
  const double lowest = range.lowest, highest = range.highest;
  w0 = std::clamp(w0, lowest, highest);
  Value v = g(w0);
  auto above = [&](const Value& at) { return increasing ? at.value > target : at.value < target; };
  double low = w0, high = w0, step = 1;
  while (!above(g(high))) {
    if (high >= highest) return highest;
    low = high;
    high = std::min(high + step, highest);
    step *= 2;
  }
  while (above(g(low))) {
    if (low <= lowest) return lowest;
    high = low;
    low = std::max(low - step, lowest);
    step *= 2;
  }
  double w = w0;
  for (int i = 0; i < 200 && high - low > 1e-15 * std::max(1.0, std::fabs(w)); ++i) {
    double next = w + (target - v.value) / v.slope;
    if (!(next > low && next < high)) next = 0.5 * (low + high);
    const double moved = next - w;
    w = next;
    v = g(w);
    if (v.value == target) break;
    (above(v) ? high : low) = w;
    if (std::fabs(moved) <= 1e-15 * std::max(1.0, std::fabs(w))) break;
  }
  return w;
}

// Newton's method in x itself after the search in w = log x, whose steps cannot resolve x
// more finely than w's own rounding, relative to |w| (for 2E-200, 1E-13 of x): the step
// d(log tail) / d(log x) is relative in x.
template <class G>
double Polish(G gOfX, double target, double x) {
  if (x == 0 || std::isinf(x)) return x;
  for (int i = 0; i < 4; ++i) {
    const Value v = gOfX(x);
    const double step = (target - v.value) / v.slope;
    if (!std::isfinite(step) || std::fabs(step) > 1e-6) break;
    const double next = x * std::exp(step);
    if (next == x) break;
    x = next;
  }
  return x;
}

// Solve, then Polish, for g given in x.
template <class G>
double Invert(G gOfX, bool increasing, double target, double w0, const Range& range) {
  auto g = [&](double w) { return gOfX(std::exp(w)); };
  return Polish(gOfX, target, FromLog(Solve(g, increasing, target, w0, range), range));
}

// The side of `sides` a probability is solved on, with its direction: +1 for the lower
// side, which grows with the argument, -1 for the upper.
Value SideValue(const LogSides& sides, bool lower, double scale) {
  const double side = lower ? sides.lower : sides.upper;
  return {side, (lower ? scale : -scale) * std::exp(sides.logSlope - side)};
}

// x = r / (1 + r) and y = 1 / (1 + r), in double-double: their rounding in double, which
// x^a y^b magnifies by a and b, would cost 1E-11 at 10^5 degrees of freedom in the far tails.
LogSides BetaOfRatio(double a, double b, const DoubleDouble& r) {
  if (!std::isfinite(r.Value())) return LogIncompleteBeta(a, b, 1, 0);  // t far below 1
  const DoubleDouble whole = DoubleDouble(1) + r;
  return LogIncompleteBeta(a, b, r / whole, DoubleDouble(1) / whole);
}

// The beta function's two sides for t: I_x(nu/2, 1/2), x = nu / (nu + t^2), with no t^2 to
// overflow.
LogSides StudentBeta(double t, double freedom) {
  return BetaOfRatio(freedom / 2, 0.5, DoubleDouble(freedom) / t / t);
}

LogSides FisherBeta(double f, double freedom1, double freedom2) {
  return BetaOfRatio(freedom1 / 2, freedom2 / 2, DoubleDouble(freedom1) * f / freedom2);
}

}  // namespace

LogTails StudentTails(double t, double freedom) {
  if (t == 0) return {kLogHalf, kLogHalf};
  const LogSides b = StudentBeta(std::fabs(t), freedom);
  // Beyond |t|: I_x / 2; on this side: 1/2 + (1 - I_x) / 2.
  const double beyond = kLogHalf + b.lower;
  const double within = std::log1p(-0.5 * std::exp(b.lower));
  return t > 0 ? LogTails{within, beyond} : LogTails{beyond, within};
}

LogTails ChiSquareTails(double x, double freedom) {
  if (x <= 0) return {kMinusInfinity, 0};
  const LogSides g = LogIncompleteGamma(freedom / 2, x / 2);
  return {g.lower, g.upper};
}

LogTails FisherTails(double f, double freedom1, double freedom2) {
  if (f <= 0) return {kMinusInfinity, 0};
  const LogSides b = FisherBeta(f, freedom1, freedom2);
  return {b.lower, b.upper};
}

double LogBetween(const LogTails& a, const LogTails& b) {
  // log(e^x - e^y) for x >= y.
  auto difference = [](double x, double y) {
    return y == kMinusInfinity ? x : x + std::log(-std::expm1(y - x));
  };
  if (b.lower <= kLogHalf) return difference(b.lower, a.lower);
  if (a.upper <= kLogHalf) return difference(a.upper, b.upper);
  return std::log1p(-(std::exp(a.lower) + std::exp(b.upper)));
}

double BetweenConditioning(const LogTails& a, const LogTails& b) {
  const double between = LogBetween(a, b);
  const double taken = b.lower <= kLogHalf   ? std::log(std::exp(b.lower) + std::exp(a.lower))
                       : a.upper <= kLogHalf ? std::log(std::exp(a.upper) + std::exp(b.upper))
                                             : std::log(std::exp(a.lower) + std::exp(b.upper));
  return std::max(1.0, std::exp(taken - between));
}

double StudentQuantile(const DecimalProbability& p, double freedom) {
  if (p.offset == 0) return 0;
  const double sign = p.offset > 0 ? 1 : -1;
  const double centre = std::fabs(p.offset), smaller = std::min(p.value, p.complement);
  // With 1 and 2 gl the inverse has a closed form, and reaches beyond the search's 1E150:
  // tan(pi (p - 1/2)), and (p - 1/2) sqrt(2 / (p (1 - p))).
  constexpr double kPi = 3.14159265358979323846;
  if (freedom == 1) {
    return sign * (centre < 0.25 ? std::tan(kPi * centre) : 1 / std::tan(kPi * smaller));
  }
  if (freedom == 2) return sign * centre * std::sqrt(2 / (p.value * p.complement));
  // Near the centre the probability between 0 and |t|, (1 - I_x) / 2, from p - 1/2; else
  // the tail beyond |t|, I_x / 2. In w = log |t|, log(x/y) = log nu - 2 w.
  const bool inner = centre < 0.25;
  const double target = (inner ? std::log(centre) : LogSmaller(p)) - kLogHalf;
  auto g = [&](double t) { return SideValue(StudentBeta(t, freedom), !inner, -2); };
  const double start = std::fabs(NormalQuantile(p));
  return sign * Invert(g, inner, target, std::log(std::max(start, 1e-300)), kStudentRange);
}

double ChiSquareQuantile(const DecimalProbability& p, double freedom) {
  const bool lower = p.value <= p.complement;
  const double target = LogSmaller(p);
  auto g = [&](double x) { return SideValue(LogIncompleteGamma(freedom / 2, x / 2), lower, 1); };
  // Wilson and Hilferty's cube, or where it fails, the first term of the series.
  const double h = 2 / (9 * freedom);
  const double cube = 1 - h + NormalQuantile(p) * std::sqrt(h);
  const double a = freedom / 2;
  const double start = cube > 0.1 ? std::log(freedom) + 3 * std::log(cube)
                                  : std::log(2.0) + (target + std::lgamma(a + 1)) / a;
  return Invert(g, lower, target, start, kWideRange);
}

double FisherQuantile(const DecimalProbability& p, double freedom1, double freedom2) {
  const bool lower = p.value <= p.complement;
  auto g = [&](double f) { return SideValue(FisherBeta(f, freedom1, freedom2), lower, 1); };
  return Invert(g, lower, LogSmaller(p), 0, kWideRange);
}

}  // namespace tarmelon::statistics
