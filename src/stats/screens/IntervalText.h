// An interval of a test as its screens show it.
#pragma once

#include <string>

#include "NumberInput.h"
#include "TestTails.h"

namespace tarmelon::statistics {

// "[low; high]", each end exact for the quantile's double and shown to the digits the
// quantile, solved for the tail (1 - level)/2, promises it.
std::string IntervalText(const Interval& interval, const DecimalProbability& level);

}  // namespace tarmelon::statistics
