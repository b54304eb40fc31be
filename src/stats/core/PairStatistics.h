// The statistics of the two-variable table: means, deviations, covariance, Pearson's r and
// the least-squares line y = a + b·x with the standard errors of a and b.
#pragma once

#include <optional>
#include <span>

#include "Pairs.h"

namespace tarmelon::statistics {

struct PairSummary {
  int count = 0;
  double meanX = 0, meanY = 0;
  // Sample figures, over n - 1: need two pairs or more.
  std::optional<double> deviationX, deviationY, covariance;
  // Need x and y each not all equal.
  std::optional<double> correlation, determination;
  // Need x not all equal.
  std::optional<double> intercept, slope;
  // The residuals' deviation over n - 2, and from it the errors of a and b: need three
  // pairs or more, and x not all equal.
  std::optional<double> residualDeviation, interceptError, slopeError;
};

// For a table of one pair or more, values finite and at most kTableValueLimit in size.
// Deviations from the means are scaled by the largest of them before they are squared, so
// that neither very large nor very small values overflow or vanish.
PairSummary SummarisePairs(std::span<const Pair> pairs);

// The line's y at `x`, as ȳ + b·(x - x̄): exact at the mean, where a + b·x would lose digits
// to cancellation. Needs the line.
double PredictY(const PairSummary& summary, double x);

}  // namespace tarmelon::statistics
