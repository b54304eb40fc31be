// An interval of a test and its level as the screens show them.
#pragma once

#include <string>
#include <string_view>

#include "NumberInput.h"
#include "TestTails.h"

namespace tarmelon::statistics {

// "[low; high]", each end exact for the quantile's double and shown to the digits the
// quantile, solved for the tail (1 - level)/2, promises it.
std::string IntervalText(const Interval& interval, const DecimalProbability& level);

// The level as typed ("0,95", or empty for that) in per cent, exactly: "95".
std::string PercentText(std::string_view typedLevel);

}  // namespace tarmelon::statistics
