// The z-test of a mean when sigma is known.
#pragma once

#include "MeanInference.h"
#include "TestTails.h"

namespace tarmelon::statistics {

struct ZTest {
  double z;
  PValues p;  // below: mu < mu0, above: mu > mu0
};

// The p-values of a standard normal statistic.
ZTest ZTestOf(double z);

// z = (mean - mu0) / (sigma / sqrt(n)); sigma > 0.
ZTest MeanZTest(const Sample& sample, double sigma, double mu0);

}  // namespace tarmelon::statistics
