// The chart pages of the results, drawn into the page window (columns 2 to 79, rows 2 to
// 20). A chart that cannot be drawn is reported with the graphics error box and explained
// on its page.
#pragma once

#include <span>

#include "TableStatistics.h"

namespace tarmelon::statistics {

// `sorted` holds the table's values in ascending order, one value or more.
void HistogramPage(std::span<const double> sorted);
void BoxPlotPage(const TableSummary& summary);

}  // namespace tarmelon::statistics
