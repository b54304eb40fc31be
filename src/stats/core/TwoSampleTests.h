// The pairs table as two samples, x and y: the t-tests of mu_x = mu_y, Welch's and the
// pooled one, the F test of equal variances, and the differences for the paired t-test.
#pragma once

#include <span>
#include <vector>

#include "MeanInference.h"
#include "Pairs.h"
#include "TestTails.h"

namespace tarmelon::statistics {

// t with its degrees of freedom, its p-values (below: mu_x < mu_y) and the interval for
// mu_x - mu_y at the level.
struct TwoSampleT {
  double difference, error;  // mean_x - mean_y and its standard error
  double t, freedom;
  PValues p;
  Interval interval;
};

// Samples of two values or more, not both without spread.
// Variances apart: gl from Welch and Satterthwaite, not a whole number.
TwoSampleT WelchTest(const Sample& x, const Sample& y, const DecimalProbability& level);
// One variance for both, pooled over n_x + n_y - 2 degrees of freedom.
TwoSampleT PooledTest(const Sample& x, const Sample& y, const DecimalProbability& level);

// F = s_x² / s_y² over n_x - 1 and n_y - 1; below: sigma_x < sigma_y. Needs s_y above 0.
struct VarianceRatio {
  double f, freedom1, freedom2;
  PValues p;
};
VarianceRatio VarianceRatioTest(const Sample& x, const Sample& y);

// x - y of each pair, for the one-sample t of their mean against 0.
std::vector<double> PairDifferences(std::span<const Pair> pairs);

}  // namespace tarmelon::statistics
