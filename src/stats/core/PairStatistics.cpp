#include "PairStatistics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CompensatedSum.h"

namespace tarmelon::statistics {
namespace {

double Mean(std::span<const Pair> pairs, double Pair::*member) {
  CompensatedSum sum;
  for (const Pair& p : pairs) sum.Add(p.*member);
  return sum.Total() / static_cast<double>(pairs.size());
}

// Deviations from the mean, corrected for the mean's rounding, over a power of two at least the
// largest of them, so that the division is exact and the units lie in [-1, 1].
struct Scaled {
  std::vector<double> units;
  double scale = 0;
};

Scaled Deviations(std::span<const Pair> pairs, double Pair::*member, double mean) {
  Scaled s;
  CompensatedSum left;  // what the rounded mean leaves over: its own error, n times
  for (const Pair& p : pairs) {
    s.units.push_back(p.*member - mean);
    left.Add(s.units.back());
  }
  // Residuals far smaller than the values would otherwise all carry that error.
  const double shift = left.Total() / static_cast<double>(pairs.size());
  double largest = 0;
  for (double& u : s.units) {
    u -= shift;
    largest = std::max(largest, std::fabs(u));
  }
  if (largest == 0) return s;
  int exponent = 0;
  std::frexp(largest, &exponent);  // largest < 2^exponent
  s.scale = std::ldexp(1.0, exponent);
  for (double& u : s.units) u = std::ldexp(u, -exponent);
  return s;
}

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  CompensatedSum sum;
  for (std::size_t i = 0; i < a.size(); ++i) sum.Add(a[i] * b[i]);
  return sum.Total();
}

}  // namespace

PairSummary SummarisePairs(std::span<const Pair> pairs) {
  PairSummary s;
  s.count = static_cast<int>(pairs.size());
  s.meanX = Mean(pairs, &Pair::x);
  s.meanY = Mean(pairs, &Pair::y);
  if (pairs.size() < 2) return s;
  const Scaled ux = Deviations(pairs, &Pair::x, s.meanX);
  const Scaled uy = Deviations(pairs, &Pair::y, s.meanY);
  const double xx = Dot(ux.units, ux.units), yy = Dot(uy.units, uy.units);
  const double xy = Dot(ux.units, uy.units);
  const double degrees = static_cast<double>(pairs.size() - 1);
  s.deviationX = ux.scale * std::sqrt(xx / degrees);
  s.deviationY = uy.scale * std::sqrt(yy / degrees);
  s.covariance = ux.scale * uy.scale * (xy / degrees);
  if (ux.scale == 0) return s;
  if (uy.scale > 0) {
    s.correlation = std::clamp(xy / std::sqrt(xx * yy), -1.0, 1.0);
    s.determination = *s.correlation * *s.correlation;
  }
  const double unitSlope = xy / xx;  // of the scaled deviations
  s.slope = uy.scale / ux.scale * unitSlope;
  s.intercept = s.meanY - *s.slope * s.meanX;
  if (pairs.size() < 3) return s;
  CompensatedSum squares;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const double residual = std::fma(-unitSlope, ux.units[i], uy.units[i]);
    squares.Add(residual * residual);
  }
  const double unitResidual = std::sqrt(squares.Total() / static_cast<double>(pairs.size() - 2));
  s.residualDeviation = uy.scale * unitResidual;
  // SE(b) = s_e / sqrt(Sxx); SE(a) = s_e * sqrt(1/n + x̄²/Sxx).
  s.slopeError = uy.scale / ux.scale * (unitResidual / std::sqrt(xx));
  const double meanOverSpread = s.meanX / (ux.scale * std::sqrt(xx));
  s.interceptError = *s.residualDeviation * std::sqrt(1 / static_cast<double>(pairs.size()) +
                                                      meanOverSpread * meanOverSpread);
  return s;
}

double PredictY(const PairSummary& summary, double x) {
  return summary.meanY + *summary.slope * (x - summary.meanX);
}

}  // namespace tarmelon::statistics
