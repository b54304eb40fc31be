// One proportion, on the binomial's screen: x successes in n trials, the z-test of p = p0
// and the intervals of Wilson and of the normal approximation.
#pragma once

namespace tarmelon::statistics {

void ProportionForm();

}  // namespace tarmelon::statistics
