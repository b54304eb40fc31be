// The results of the pairs table: its figures, its scatter plot with the least-squares line,
// and the prediction of y for a typed x, a page each.
#pragma once

namespace tarmelon::statistics {

// For a table of one pair or more; otherwise it says the table is empty.
void ShowPairResults();

}  // namespace tarmelon::statistics
