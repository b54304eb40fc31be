// One proportion from x successes in n trials: the z-test of p = p0 and the intervals of
// Wilson and of the normal approximation (Wald), exact from the counts and the p0 typed.
#pragma once

#include <cstdint>

#include "NumberInput.h"
#include "TestTails.h"
#include "ZTest.h"

namespace tarmelon::statistics {

// x/n, n >= 1.
Rational Share(std::int64_t successes, std::int64_t trials);

// n >= 1, 0 <= x <= n, 0 < p0 < 1: z = (x/n - p0) / √(p0·(1-p0)/n); below: p < p0.
ZTest ProportionZTest(std::int64_t successes, std::int64_t trials, const Rational& p0);

// (p + z²/2n ± z·√(p(1-p)/n + z²/4n²)) / (1 + z²/n), p = x/n: always within [0, 1], its
// ends exactly 0 at x = 0 and 1 at x = n.
Interval WilsonInterval(std::int64_t successes, std::int64_t trials,
                        const DecimalProbability& level);
// p ± z·√(p(1-p)/n), which may leave [0, 1] and is a point when x is 0 or n.
Interval NormalProportionInterval(std::int64_t successes, std::int64_t trials,
                                  const DecimalProbability& level);

}  // namespace tarmelon::statistics
