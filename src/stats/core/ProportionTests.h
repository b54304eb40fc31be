// One proportion from x successes in n trials: the z-test of p = p0 and the intervals of
// Wilson and of the normal approximation (Wald).
#pragma once

#include "NumberInput.h"
#include "TestTails.h"
#include "ZTest.h"

namespace tarmelon::statistics {

// n >= 1, 0 <= x <= n, 0 < p0 < 1: z = (x/n - p0) / √(p0·(1-p0)/n); below: p < p0.
ZTest ProportionZTest(double successes, double trials, const DecimalProbability& p0);

// (p + z²/2n ± z·√(p(1-p)/n + z²/4n²)) / (1 + z²/n), p = x/n: always within [0, 1].
Interval WilsonInterval(double successes, double trials, const DecimalProbability& level);
// p ± z·√(p(1-p)/n), which may leave [0, 1] and is empty when x is 0 or n.
Interval NormalProportionInterval(double successes, double trials, const DecimalProbability& level);

}  // namespace tarmelon::statistics
