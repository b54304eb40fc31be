// The z-test of a mean when sigma is known.
#pragma once

#include "MeanInference.h"
#include "TestTails.h"

namespace tarmelon::statistics {

struct ZTest {
  Exact z;
  PValues p;  // below: mu < mu0, above: mu > mu0
};

// The p-values of a standard normal statistic.
ZTest ZTestOf(const Exact& z);

// z = (mean - mu0) / √(sigma²/n), exact from the sample and the sigma and mu0 typed; sigma > 0.
ZTest MeanZTest(const Sample& sample, const Rational& sigma, const Rational& mu0);

}  // namespace tarmelon::statistics
