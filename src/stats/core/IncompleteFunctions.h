// The regularised incomplete gamma and beta functions in log space, both sides at once, so
// that either tail keeps its digits down to far below the smallest double.
#pragma once

#include "DoubleDouble.h"

namespace tarmelon::statistics {

// log of a function's two sides, which add up to 1, and log of its derivative with respect
// to the log-scaled argument (log x for gamma, log(x/y) for beta), for Newton's method.
struct LogSides {
  double lower, upper;
  double logSlope;
};

// P(a, x) and Q(a, x) = 1 - P(a, x), for a > 0 and x >= 0.
LogSides LogIncompleteGamma(double a, double x);

// I_x(a, b) and 1 - I_x(a, b) = I_y(b, a), for a, b > 0 and x + y = 1, each of x and y as
// exact as its caller has it (the smaller counts as exact, the larger as 1 less it). In
// double-double: x^a y^b magnifies their rounding by as much as a and b.
LogSides LogIncompleteBeta(double a, double b, const DoubleDouble& x, const DoubleDouble& y);

}  // namespace tarmelon::statistics
