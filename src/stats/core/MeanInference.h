// Inference on the mean of a table: a confidence interval and the one-sample t-test.
#pragma once

#include <optional>

#include "NumberInput.h"

namespace tarmelon::statistics {

// A sample by its size (2 or more), mean and sample standard deviation.
struct Sample {
  int count;
  double mean, deviation;
};

struct MeanInterval {
  double critical;  // z or t of 1 - alpha/2
  double margin;    // critical times the standard error
  double low, high;
};

// The interval at `level` (0 < level < 1, as typed): with a known sigma from the normal
// distribution, otherwise from Student's t with n - 1 degrees of freedom.
MeanInterval ConfidenceInterval(const Sample& sample, const DecimalProbability& level,
                                std::optional<double> sigma);

struct TTest {
  double t, freedom;
  // Logarithms of the p-values: two-sided, and for the alternatives mu < mu0 and mu > mu0.
  double logTwoSided, logBelow, logAbove;
};

// The sample against a mean mu0; the sample's deviation must be above 0.
TTest OneSampleTTest(const Sample& sample, double mu0);

}  // namespace tarmelon::statistics
