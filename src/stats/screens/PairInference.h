// Tests on the pairs table, asked from the first page of its results: x and y as two
// samples (Welch, pooled with the F test, paired), the slope, and chi-square of fit and of
// independence.
#pragma once

#include <span>

#include "PairStatistics.h"
#include "Pairs.h"

namespace tarmelon::statistics {

// Which test, on a window of its own over the page.
void AskPairInference(std::span<const Pair> pairs, const PairSummary& summary);

}  // namespace tarmelon::statistics
