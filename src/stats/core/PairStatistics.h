// The statistics of the two-variable table: means, deviations, covariance, Pearson's r and
// the least-squares line y = a + b·x with the standard errors of a and b, exact from the
// decimals of the pairs (ValueRational) and rounded only when shown.
#pragma once

#include <optional>
#include <span>

#include "Exact.h"
#include "Pairs.h"

namespace tarmelon::statistics {

struct PairSummary {
  int count = 0;
  Exact meanX, meanY;
  // Sample figures, over n - 1: need two pairs or more.
  std::optional<Exact> deviationX, deviationY, covariance;
  // Need x and y each not all equal.
  std::optional<Exact> correlation, determination;
  // Need x not all equal.
  std::optional<Exact> intercept, slope;
  // The residuals' deviation over n - 2, and from it the errors of a and b: need three
  // pairs or more, and x not all equal.
  std::optional<Exact> residualDeviation, interceptError, slopeError;
};

// For a table of one pair or more, values finite and at most kTableValueLimit in size.
PairSummary SummarisePairs(std::span<const Pair> pairs);

// The line's y at `x` (the decimal it was typed as), a + b·x. Needs the line.
Exact PredictY(const PairSummary& summary, double x);

}  // namespace tarmelon::statistics
