// The p-values of a test from the tails of its statistic's distribution at the value found,
// and the intervals the tests give, their ends exact a + b·√c.
#pragma once

#include <algorithm>
#include <cmath>

#include "Exact.h"
#include "SamplingDistributions.h"

namespace tarmelon::statistics {

// Logarithms of the p-values: two-sided, and for the alternatives "below" and "above".
struct PValues {
  double logTwoSided, logBelow, logAbove;
};

inline PValues PValuesFrom(const LogTails& tails) {
  const double smaller = std::min(tails.lower, tails.upper);
  return {std::min(0.0, smaller + std::log(2.0)), tails.lower, tails.upper};
}

// An interval and the quantile of 1 - alpha/2 that made it.
struct Interval {
  double critical;
  Exact low, high;
};

// centre ± critical·√variance, exact from the quantile's double.
inline Interval IntervalAround(const Rational& centre, double critical, const Rational& variance) {
  const Rational c(critical);
  return {critical, Exact::Surd(centre, Rational(-c), variance), Exact::Surd(centre, c, variance)};
}

// 1 - alpha/2 for a level as typed, its tail alpha/2 exact.
inline DecimalProbability UpperOfLevel(const DecimalProbability& level) {
  const double tail = level.complement / 2;
  return {1 - tail, tail, 0.5 - tail};
}

}  // namespace tarmelon::statistics
