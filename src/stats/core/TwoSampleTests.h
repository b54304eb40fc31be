// The pairs table as two samples, x and y: the t-tests of mu_x = mu_y, Welch's and the
// pooled one, the F test of equal variances, and the paired t-test of the differences x - y.
// Every statistic exact from the decimals of the table.
#pragma once

#include <span>

#include "Pairs.h"
#include "TestTails.h"

namespace tarmelon::statistics {

// t with its degrees of freedom, its p-values (below: mu_x < mu_y, paired: mu_d < 0) and
// the interval for mu_x - mu_y (paired: mu_d) at the level.
struct TwoSampleT {
  Exact difference, error;  // mean_x - mean_y (paired: mean of d) and its standard error
  Exact t, freedom;
  PValues p;
  Interval interval;
};

// Two pairs or more, x and y not both without spread.
// Variances apart: gl from Welch and Satterthwaite, not a whole number.
TwoSampleT WelchTest(std::span<const Pair> pairs, const DecimalProbability& level);
// One variance for both, pooled over 2n - 2 degrees of freedom.
TwoSampleT PooledTest(std::span<const Pair> pairs, const DecimalProbability& level);
// Over n - 1 degrees of freedom; the differences must not be all equal.
TwoSampleT PairedTest(std::span<const Pair> pairs, const DecimalProbability& level);
// The differences' sample standard deviation, sd.
Exact DifferencesDeviation(std::span<const Pair> pairs);

// F = s_x² / s_y² over n - 1 and n - 1; below: sigma_x < sigma_y. Needs y not all equal.
struct VarianceRatio {
  Exact f;
  double freedom1, freedom2;
  PValues p;
};
VarianceRatio VarianceRatioTest(std::span<const Pair> pairs);

}  // namespace tarmelon::statistics
