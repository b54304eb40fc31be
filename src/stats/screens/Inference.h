// Inference on the mean of the table, asked from the first page of its results.
#pragma once

#include "ResultPages.h"

namespace tarmelon::statistics {

// The confidence interval for the mean and the one-sample t-test, on a window of its own
// over the page.
void AskInference(ResultsState& state);

}  // namespace tarmelon::statistics
