// The geometric distribution: the number of trials up to and including the first success,
// X = 1, 2, 3, ...
#pragma once

#include <cstdint>

#include "Distributions.h"
#include "NumberInput.h"

namespace tarmelon::statistics {

// P(X = x) = (1-p)^(x-1)·p, P(X <= x) = 1 - (1-p)^x, P(X >= x) = (1-p)^(x-1), as logarithms;
// p as typed, 0 < p <= 1; x >= 1.
LogProbabilities Geometric(const DecimalProbability& p, std::int64_t x);

}  // namespace tarmelon::statistics
