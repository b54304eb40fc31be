/*
 * Formats an interval and its level, giving each end the digits that the error of its quantile
 * allows.
 */
#include "IntervalText.h"

#include <cmath>

#include "Host.h"
#include "NumberText.h"

namespace tarmelon::statistics {

std::string IntervalText(const Interval& interval, const DecimalProbability& level) {
  const double logTail = std::log(level.complement / 2);
  // Half the width serves as the margin: ends 2 and 8 give 3.
  const double margin = std::fabs(interval.high.Nearest() - interval.low.Nearest()) / 2;
  auto end = [&](const Exact& x) { return NumberText(x, QuantileDigits(x, logTail, margin)); };
  return Join({"[", end(interval.low), "; ", end(interval.high), "]"});
}

std::string PercentText(std::string_view typedLevel) {
  // Multiplying as a rational keeps 0,95 at exactly 95, with no binary rounding.
  const Rational level = DecimalRational(typedLevel.empty() ? "0,95" : typedLevel);
  return NumberText(Exact(Rational(level * 100)));
}

}  // namespace tarmelon::statistics
