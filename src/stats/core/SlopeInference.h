// Inference on the least-squares line y = a + b·x of the pairs table: the t-test of b = 0,
// the intervals of a and b, and at a given x those of the mean response and of a new
// observation; exact from the decimals of the table.
#pragma once

#include <span>

#include "Pairs.h"
#include "TestTails.h"

namespace tarmelon::statistics {

// Every figure over n - 2 degrees of freedom; three pairs or more, x not all equal and the
// pairs not all on the line.
struct SlopeTest {
  Exact t;  // t = b / error of b
  double freedom;
  PValues p;  // below: b < 0
  Interval intercept, slope;
};
SlopeTest TestSlope(std::span<const Pair> pairs, const DecimalProbability& level);

struct ResponseIntervals {
  Exact predicted;  // a + b·x
  Interval mean, observation;
};
// se²·(1/n + (x - mean of x)²/Sxx) for the mean, se²·(1 + 1/n + (x - mean of x)²/Sxx) for
// a new observation; three pairs or more, x not all equal.
ResponseIntervals ResponseAt(std::span<const Pair> pairs, double x,
                             const DecimalProbability& level);

}  // namespace tarmelon::statistics
