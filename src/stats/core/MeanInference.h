// Inference on the mean of a table: a confidence interval and the one-sample t-test.
#pragma once

#include <optional>

#include "Exact.h"
#include "NumberInput.h"
#include "TestTails.h"

namespace tarmelon::statistics {

// A sample by its size (2 or more), mean and sample variance, exact.
struct Sample {
  int count;
  Rational mean, variance;
};

// The ends are exact for the critical value as the double it is.
struct MeanInterval {
  double critical;  // z or t of 1 - alpha/2
  Exact margin;     // critical times the standard error
  Exact low, high;
};

// The interval at `level` (0 < level < 1, as typed): with a known sigma (as typed) from the
// normal distribution, otherwise from Student's t with n - 1 degrees of freedom.
MeanInterval ConfidenceInterval(const Sample& sample, const DecimalProbability& level,
                                const std::optional<Rational>& sigma);

struct TTest {
  Exact t;
  double freedom;
  PValues p;  // below: mu < mu0, above: mu > mu0
};

// The sample against a mean mu0 (as typed); the sample's variance must be above 0.
TTest OneSampleTTest(const Sample& sample, const Rational& mu0);

}  // namespace tarmelon::statistics
