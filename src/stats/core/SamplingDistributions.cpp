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

// The side of `sides` a probability is solved on, with its direction: +1 for the lower
// side, which grows with the argument, -1 for the upper.
Value SideValue(const LogSides& sides, bool lower, double scale) {
  const double side = lower ? sides.lower : sides.upper;
  return {side, (lower ? scale : -scale) * std::exp(sides.logSlope - side)};
}

// The beta function's two sides for t: I_x(nu/2, 1/2), x = nu / (nu + t^2).
LogSides StudentBeta(double t, double freedom) {
  const double r = freedom / t / t;  // no t^2 to overflow
  return LogIncompleteBeta(freedom / 2, 0.5, r / (1 + r), 1 / (1 + r));
}

LogSides FisherBeta(double f, double freedom1, double freedom2) {
  const double r = freedom1 * f / freedom2;
  return LogIncompleteBeta(freedom1 / 2, freedom2 / 2, r / (1 + r), 1 / (1 + r));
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

double StudentQuantile(const DecimalProbability& p, double freedom) {
  if (p.offset == 0) return 0;
  const double sign = p.offset > 0 ? 1 : -1;
  const double centre = std::fabs(p.offset);
  // Near the centre the probability between 0 and |t|, (1 - I_x) / 2, from p - 1/2; else
  // the tail beyond |t|, I_x / 2. In w = log |t|, log(x/y) = log nu - 2 w.
  const bool inner = centre < 0.25;
  const double target = std::log(inner ? centre : std::min(p.value, p.complement)) - kLogHalf;
  auto g = [&](double w) { return SideValue(StudentBeta(std::exp(w), freedom), !inner, -2); };
  const double start = std::fabs(NormalQuantile(p));
  const double w = Solve(g, inner, target, std::log(std::max(start, 1e-300)), kStudentRange);
  return sign * FromLog(w, kStudentRange);
}

double ChiSquareQuantile(const DecimalProbability& p, double freedom) {
  const bool lower = p.value <= p.complement;
  const double target = std::log(lower ? p.value : p.complement);
  auto g = [&](double w) {
    return SideValue(LogIncompleteGamma(freedom / 2, std::exp(w) / 2), lower, 1);
  };
  // Wilson and Hilferty's cube, or where it fails, the first term of the series.
  const double h = 2 / (9 * freedom);
  const double cube = 1 - h + NormalQuantile(p) * std::sqrt(h);
  const double a = freedom / 2;
  const double start = cube > 0.1 ? std::log(freedom) + 3 * std::log(cube)
                                  : std::log(2.0) + (target + std::lgamma(a + 1)) / a;
  return FromLog(Solve(g, lower, target, start, kWideRange), kWideRange);
}

double FisherQuantile(const DecimalProbability& p, double freedom1, double freedom2) {
  const bool lower = p.value <= p.complement;
  const double target = std::log(lower ? p.value : p.complement);
  auto g = [&](double w) {
    return SideValue(FisherBeta(std::exp(w), freedom1, freedom2), lower, 1);
  };
  return FromLog(Solve(g, lower, target, 0, kWideRange), kWideRange);
}

}  // namespace tarmelon::statistics
