// Inference on the least-squares line y = a + b·x: the t-test of b = 0, the intervals of a
// and b, and at a given x those of the mean response and of a new observation.
#pragma once

#include "PairStatistics.h"
#include "TestTails.h"

namespace tarmelon::statistics {

// Every figure over n - 2 degrees of freedom; the summary must have the standard errors
// (three pairs or more, x not all equal).
struct SlopeTest {
  double t, freedom;  // t = b / error of b
  PValues p;          // below: b < 0
  Interval intercept, slope;
};
SlopeTest TestSlope(const PairSummary& summary, const DecimalProbability& level);

struct ResponseIntervals {
  double predicted;  // a + b·x
  Interval mean, observation;
};
// se·√(1/n + (x - mean of x)²/Sxx) for the mean, se·√(1 + 1/n + (x - mean of x)²/Sxx) for
// a new observation.
ResponseIntervals ResponseAt(const PairSummary& summary, double x, const DecimalProbability& level);

}  // namespace tarmelon::statistics
