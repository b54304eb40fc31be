// Chi-square tests on the pairs table: goodness of fit (x observed, y expected counts or
// proportions) and independence (the table read as 2 × k counts: x the first row, y the
// second, a column per pair).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Exact.h"
#include "Pairs.h"

namespace tarmelon::statistics {

// Exact from the counts of the table.
struct ChiSquareTest {
  Exact chiSquare;
  double freedom;
  double logUpper;  // log P(X >= chi-square): the test's p-value
  // Goodness of fit: one per pair. Independence: x's and y's of the first pair, then of
  // the second, and so on.
  std::vector<Rational> expected;
  int belowFive = 0;  // how many expected counts are under 5
};

// Why a table cannot be tested, as the message's heading and line; empty heading when it
// can.
struct CountsFault {
  std::string_view heading, line;
};

// Two pairs or more; x whole counts from 0; y above 0, scaled so that they add up to the
// observed total (proportions and expected counts alike).
CountsFault GoodnessOfFitFault(std::span<const Pair> pairs);
ChiSquareTest GoodnessOfFit(std::span<const Pair> pairs);

// Two pairs or more of whole counts from 0, no row or column all zeros; E = row · column / N.
CountsFault IndependenceFault(std::span<const Pair> pairs);
ChiSquareTest Independence(std::span<const Pair> pairs);

}  // namespace tarmelon::statistics
